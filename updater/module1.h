// The program's procedures: one run, the walk over the assembly's occurrences, the probes of
// a document's physical properties and the update that has the host compute them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "edition/edition_profile.h"
#include "host/automation/conversions.h"
#include "host/host_link.h"
#include "platform/platform.h"
#include "updater/last_failure.h"

namespace tolvane::updater {

struct NestedWalker;  // one invocation of a nested walker: assembly_walk.cpp

using automation::ObjectRef;
using automation::Outcome;
using automation::Status;
using automation::Value;

class Module1 {
public:
    Module1(host::HostLink& link, platform::Platform& platform,
            const edition::EditionProfile& profile)
        : link_(link), platform_(platform), profile_(profile) {}

    // One run: attach, check the active assembly, walk it, and end with the completion notice.
    void Main();

    // Stops at its first failure and hands it back; what was done before stays done.
    Status WalkAssembly(const ObjectRef& assembly);
    // These go on after a failed step and never fail back.
    void WalkOccurrenceChildren(const ObjectRef& occurrence);
    void WalkNestedChildren(const ObjectRef& occurrence);

    bool HasComputedProperties(const ObjectRef& document);
    bool HasUserProperties(const ObjectRef& document);

    // Reports a document that has physical properties, or asks for a density and has the
    // host compute them. Never fails back.
    void UpdateDocumentProperties(const ObjectRef& document);

private:
    // Run driver.
    bool ActiveKindIsAssembly(const ObjectRef& application, LastFailure& last_failure);
    bool TopListHasOccurrences(const ObjectRef& assembly, LastFailure& last_failure);
    void Notify(const std::string& text, platform::NoticeKind kind, const std::string& caption,
                LastFailure& last_failure);

    // Walk: the pieces of a pass that the three walkers share. Each takes what the step got
    // before by reference, so that every reference of a step lives to the step's end and is
    // released in the reverse order of its getting, with every compiler.
    Outcome<std::int16_t> CountOf(const Outcome<ObjectRef>& list, host::Level list_level);
    Outcome<ObjectRef> ItemOf(const Outcome<ObjectRef>& list, host::Level list_level,
                              std::int32_t index);
    Outcome<ObjectRef> DocumentOf(const Outcome<ObjectRef>& item, host::Level item_level);
    Outcome<Value> KindOf(const Outcome<ObjectRef>& document);
    Outcome<bool> ReportsChildren(const Outcome<Value>& has_children);
    Status UpdateDocumentOf(const Outcome<ObjectRef>& document);
    // The nested walkers keep their invocations on a stack of their own, so that no depth of
    // nesting is limited by the thread's stack. A pass gives the walker its descent calls for.
    void WalkNested(NestedWalker first);
    void StartLoop(NestedWalker& walker);
    std::optional<NestedWalker> OccurrenceChildrenPass(NestedWalker& walker);
    std::optional<NestedWalker> NestedChildrenPass(NestedWalker& walker);

    // Update.
    void NotifyWithName(const std::string& text, const ObjectRef& document,
                        LastFailure& last_failure);
    Status AskDensity(const ObjectRef& document, std::string& name, double& density);
    Status ComputeWithDensity(const Outcome<ObjectRef>& model, double density);

    // Conversions of host values, which read numbers in text in the user's number format.
    automation::Conversions Convert() const {
        return {[this] { return platform_.UserNumberFormat(); }, link_.Wording()};
    }

    host::HostLink& link_;
    platform::Platform& platform_;
    const edition::EditionProfile& profile_;
};

}  // namespace tolvane::updater
