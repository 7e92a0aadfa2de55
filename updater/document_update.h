// The update of one model document: report the properties it has, or ask the user for a
// density and have the host compute them.
#pragma once

#include <string>

#include "edition/edition_profile.h"
#include "host/host_link.h"
#include "platform/platform.h"
#include "updater/last_failure.h"
#include "updater/property_probes.h"

namespace tolvane::updater {

class DocumentUpdate {
public:
    DocumentUpdate(host::HostLink& link, platform::Platform& platform,
                   const edition::EditionProfile& profile, PropertyProbes& probes)
        : link_(link), platform_(platform), profile_(profile), probes_(probes) {}

    // Reports a document that has physical properties, or asks for a density and has the
    // host compute them. Never fails back.
    void UpdateDocumentProperties(const automation::ObjectRef& document);

private:
    void NotifyWithName(const std::string& text, const automation::ObjectRef& document,
                        LastFailure& last_failure);
    automation::Status AskDensity(const automation::ObjectRef& document, std::string& name,
                                  double& density);
    automation::Status ComputeWithDensity(const automation::Outcome<automation::ObjectRef>& model,
                                          double density);

    host::HostLink& link_;
    platform::Platform& platform_;
    const edition::EditionProfile& profile_;
    PropertyProbes& probes_;
};

}  // namespace tolvane::updater
