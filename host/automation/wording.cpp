#include "host/automation/wording.h"

#include <cstdio>

namespace tolvane::automation {

Failure Wording::Describe(Failure failure) const {
    if (!failure.description.empty()) return failure;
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
            failure.description = TypeMismatch;
            break;
        default: {
            char number[16];
            std::snprintf(number, sizeof number, "0x%08X", static_cast<unsigned>(failure.number));
            failure.description = HostFailed;
            const auto at = failure.description.find("%s");
            if (at != std::string::npos) failure.description.replace(at, 2, number);
        }
    }
    return failure;
}

}  // namespace tolvane::automation
