/*
 * Gives a description to failures that arrive with a number alone. Describe picks a text by
 * failure number and returns the failure with its other fields unchanged; DescriptionOrNumber only
 * renders a failure for showing. Both put numbers into templates through the two helpers, which
 * work on copies, so the edition's texts stay as they are.
 */
#include "host/automation/wording.h"

#include <cstdio>
#include <string>

#include "host/automation/failure_numbers.h"

namespace tolvane::automation {

namespace {

// The template with its "%s" replaced by the field.
std::string Filled(std::string text, const std::string& field) {
    // Only the first "%s" is replaced, and a template without one comes back unchanged.
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, field);
    return text;
}

// The template with its "%s" replaced by the number in hexadecimal, as Windows shows it.
std::string WithNumber(const std::string& text, std::int32_t number) {
    char hexadecimal[16];
    // The cast gives %X the unsigned value it expects: kOverflow, negative as an int32, shows as
    // 0x8002000A.
    std::snprintf(hexadecimal, sizeof hexadecimal, "0x%08X", static_cast<unsigned>(number));
    return Filled(text, hexadecimal);
}

}  // namespace

Failure Wording::Describe(Failure failure) const {
    // A text already present is kept, so describing a failure twice changes nothing, and the more
    // specific NotANumber text from ReadNumber is not replaced by TypeMismatch.
    if (failure.reported_by_host || !failure.description.empty()) return failure;
    switch (failure.number) {
        case failure_numbers::kNotRunning:
        case failure_numbers::kInvalidClassName:
            failure.description = NotRunning;
            break;
        case failure_numbers::kEmptyReference:
            failure.description = EmptyReference;
            break;
        case failure_numbers::kMemberNotFound:
        case failure_numbers::kUnknownName:
            failure.description = MissingMember;
            break;
        case failure_numbers::kNoInterface:
            failure.description = InterfaceRefused;
            break;
        case failure_numbers::kOverflow:
            failure.description = OutOfRange;
            break;
        case failure_numbers::kTypeMismatch:
            failure.description = failure.argument == 0 ? TypeMismatch
                                                        : Filled(ArgumentTypeMismatch,
                                                                 std::to_string(failure.argument));
            break;
        case failure_numbers::kParameterNotFound:
            // Without a known position the argument template has nothing to show, so the general
            // text with the number 0x80020004 serves instead.
            failure.description = failure.argument == 0
                                      ? WithNumber(HostFailed, failure.number)
                                      : Filled(ArgumentMissing, std::to_string(failure.argument));
            break;
        case failure_numbers::kServerUnavailable:
        case failure_numbers::kCallFailed:
        case failure_numbers::kDisconnected:
            failure.description = Unreachable;
            break;
        default:
            failure.description = WithNumber(HostFailed, failure.number);
    }
    return failure;
}

std::string Wording::DescriptionOrNumber(const Failure& failure) const {
    // The description can still be empty after Describe, when the host reported the failure
    // without one.
    if (!failure.description.empty()) return failure.description;
    return WithNumber(FailureNumber, failure.number);
}

}  // namespace tolvane::automation
