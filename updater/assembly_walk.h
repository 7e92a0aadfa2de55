// The walk over every occurrence of the assembly, depth first, each list in index order: each
// model document is handed to the update before the occurrence's children are walked.
#pragma once

#include "host/automation/conversions.h"
#include "host/host_link.h"
#include "updater/document_update.h"

namespace tolvane::updater {

class AssemblyWalk {
public:
    AssemblyWalk(host::HostLink& link, const automation::Conversions& convert,
                 DocumentUpdate& update)
        : link_(link), convert_(convert), update_(update) {}

    // Walks the assembly's top list. Stops at its first failure and hands it back; what was
    // done before stays done.
    automation::Status WalkAssembly(const automation::ObjectRef& assembly);
    // Walks the nested list of a top occurrence, and below it every level, the levels
    // alternating between the lists of top and of nested occurrences. Goes on after a failed
    // step and never fails back.
    void WalkOccurrenceChildren(const automation::ObjectRef& occurrence);

private:
    host::HostLink& link_;
    const automation::Conversions& convert_;
    DocumentUpdate& update_;
};

}  // namespace tolvane::updater
