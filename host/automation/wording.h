// How the automation layer words the failures it finds itself, in one edition's language.
#pragma once

#include <string>

#include "host/automation/failure.h"

namespace tolvane::automation {

struct Wording {
    std::string NotRunning;        // no running object of the class
    std::string EmptyReference;    // a call on an empty reference
    std::string MissingMember;     // the object has no such member
    std::string InterfaceRefused;  // the object refuses the interface asked for
    std::string OutOfRange;        // a value does not fit the type it is converted to
    std::string TypeMismatch;      // a value cannot be converted or compared
    std::string NotANumber;        // a text is not a number
    std::string Unreachable;       // the host's process has gone or no longer answers
    std::string HostFailed;        // any other failure without a description; "%s" is its number
    std::string FailureNumber;     // a failure told by its number alone; "%s" is the number

    // A failure at the argument the host named; "%s" is its position in the call, from 1.
    std::string ArgumentTypeMismatch;  // its type was refused
    std::string ArgumentMissing;       // the member requires it and it was not given

    // The failure as reported: a report of the host's own stands exactly as the host gave it,
    // empty description included; one of ours without a description gets our wording.
    Failure Describe(Failure failure) const;
    // The description, or the failure's number where the description is empty.
    std::string DescriptionOrNumber(const Failure& failure) const;
};

}  // namespace tolvane::automation
