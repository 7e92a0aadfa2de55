// The failure record of one procedure invocation that goes on after a failed step.
#pragma once

#include <utility>

#include "host/automation/failure.h"

namespace tolvane::updater {

class LastFailure {
public:
    const std::string& Description() const { return failure_.description; }

    void Record(automation::Failure failure) { failure_ = std::move(failure); }
    void Record(const automation::Status& status) {
        if (!status) failure_ = status.failure();
    }

    // Sets the variable from a step's result; a failed step leaves it as it was.
    template <typename T>
    bool SetFrom(T& variable, automation::Outcome<T> result) {
        if (!result) {
            failure_ = result.failure();
            return false;
        }
        variable = std::move(result).value();
        return true;
    }

private:
    automation::Failure failure_;
};

}  // namespace tolvane::updater
