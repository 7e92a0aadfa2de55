// An array of doubles that the host placed in a by-reference argument, owned from the moment
// the call returns until the caller's slot lets go of it.
#pragma once

#include <windows.h>

#include "host/automation/value.h"
#include "host/com/resource_owners.h"

namespace tolvane::com {

class ComHostArray final : public automation::HostArray {
public:
    explicit ComHostArray(UniqueSafeArray array) : array_(std::move(array)) {}

    // Elements over all dimensions.
    std::size_t size() const override;

private:
    UniqueSafeArray array_;
};

}  // namespace tolvane::com
