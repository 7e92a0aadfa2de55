// The two questions asked of a document before a density is asked for: does the host hold
// computed physical properties for it, or does it hold user-defined ones? Neither shows
// anything or fails back: each answers true or false.
#pragma once

#include "host/host_link.h"

namespace tolvane::updater {

class PropertyProbes {
public:
    explicit PropertyProbes(host::HostLink& link) : link_(link) {}

    bool HasComputedProperties(const automation::ObjectRef& document);
    bool HasUserProperties(const automation::ObjectRef& document);

private:
    host::HostLink& link_;
};

}  // namespace tolvane::updater
