#include "host/automation/wording.h"

#include <cstdio>
#include <string>

namespace tolvane::automation {

namespace {

// The template with its "%s" replaced by the field.
std::string Filled(std::string text, const std::string& field) {
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, field);
    return text;
}

// The template with its "%s" replaced by the number in hexadecimal, as Windows shows it.
std::string WithNumber(const std::string& text, std::int32_t number) {
    char hexadecimal[16];
    std::snprintf(hexadecimal, sizeof hexadecimal, "0x%08X", static_cast<unsigned>(number));
    return Filled(text, hexadecimal);
}

}  // namespace

Failure Wording::Describe(Failure failure) const {
    if (failure.reported_by_host || !failure.description.empty()) return failure;
    switch (failure.number) {
        case failure_numbers::kNotRunning:
        case failure_numbers::kInvalidClassName:
            failure.description = not_running;
            break;
        case failure_numbers::kEmptyReference:
            failure.description = empty_reference;
            break;
        case failure_numbers::kMemberNotFound:
        case failure_numbers::kUnknownName:
            failure.description = missing_member;
            break;
        case failure_numbers::kNoInterface:
            failure.description = interface_refused;
            break;
        case failure_numbers::kOverflow:
            failure.description = out_of_range;
            break;
        case failure_numbers::kTypeMismatch:
            failure.description = failure.argument == 0 ? type_mismatch
                                                        : Filled(argument_type_mismatch,
                                                                 std::to_string(failure.argument));
            break;
        case failure_numbers::kParameterNotFound:
            failure.description = failure.argument == 0
                                      ? WithNumber(host_failed, failure.number)
                                      : Filled(argument_missing, std::to_string(failure.argument));
            break;
        case failure_numbers::kServerUnavailable:
        case failure_numbers::kCallFailed:
        case failure_numbers::kDisconnected:
            failure.description = unreachable;
            break;
        default:
            failure.description = WithNumber(host_failed, failure.number);
    }
    return failure;
}

std::string Wording::DescriptionOrNumber(const Failure& failure) const {
    if (!failure.description.empty()) return failure.description;
    return WithNumber(failure_number, failure.number);
}

}  // namespace tolvane::automation
