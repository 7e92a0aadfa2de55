// The program's procedures, gathered in one module: the run, the walk over the assembly's
// occurrences, the probes of a document's physical properties and the update that has the host
// compute them. Each has a room of its own; the module wires them to one host link, one
// platform and the edition's profile.
#pragma once

#include "edition/edition_profile.h"
#include "host/automation/conversions.h"
#include "host/host_link.h"
#include "platform/platform.h"
#include "updater/assembly_walk.h"
#include "updater/document_update.h"
#include "updater/property_probes.h"
#include "updater/run_driver.h"

namespace tolvane::updater {

class Module1 {
public:
    Module1(host::HostLink& link, platform::Platform& platform,
            const edition::EditionProfile& profile)
        // Numbers in text are read in the user's format, asked for only when there is one.
        : convert_([&platform] { return platform.UserNumberFormat(); }, profile.AutomationWording),
          probes_(link),
          update_(link, platform, profile, probes_),
          walk_(link, convert_, update_),
          driver_(link, platform, profile, convert_, walk_) {}

    // The rooms hold one another by reference.
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    void Main() { driver_.Main(); }
    automation::Status WalkAssembly(const automation::ObjectRef& assembly) {
        return walk_.WalkAssembly(assembly);
    }
    void WalkOccurrenceChildren(const automation::ObjectRef& occurrence) {
        walk_.WalkOccurrenceChildren(occurrence);
    }
    bool HasComputedProperties(const automation::ObjectRef& document) {
        return probes_.HasComputedProperties(document);
    }
    bool HasUserProperties(const automation::ObjectRef& document) {
        return probes_.HasUserProperties(document);
    }
    void UpdateDocumentProperties(const automation::ObjectRef& document) {
        update_.UpdateDocumentProperties(document);
    }

private:
    automation::Conversions convert_;
    PropertyProbes probes_;
    DocumentUpdate update_;
    AssemblyWalk walk_;
    RunDriver driver_;
};

}  // namespace tolvane::updater
