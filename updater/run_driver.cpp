#include "updater/run_driver.h"

#include <cstdint>

#include "updater/notice.h"

namespace tolvane::updater {

using automation::ObjectRef;
using automation::Outcome;
using automation::Status;
using automation::Value;
using platform::NoticeKind;

namespace {

// A decision on a number the host gives, read as a 32-bit integer. A number that cannot be had
// or converted leaves its failure recorded and counts as the decision taken.
template <typename Decide>
bool DecidedOnNumber(const Outcome<Value>& read, const automation::Conversions& convert,
                     LastFailure& last_failure, Decide decide) {
    if (!read) {
        last_failure.Record(read.failure());
        return true;
    }
    const auto number = convert.ToInt32(read.value());
    if (!number) {
        last_failure.Record(number.failure());
        return true;
    }
    return decide(number.value());
}

}  // namespace

void RunDriver::Main() {
    LastFailure last_failure;
    ObjectRef application;  // declared first, so released after the assembly
    ObjectRef assembly;

    last_failure.SetFrom(application, link_.AttachHost());
    if (!application) {
        Notify(platform_, profile_.HostMissingText, NoticeKind::Error, profile_.ErrorCaption,
               last_failure);
    } else if (!ActiveKindIsAssembly(application, last_failure)) {
        Notify(platform_, profile_.NotAssemblyText, NoticeKind::Error, profile_.ErrorCaption,
               last_failure);
    } else {
        last_failure.SetFrom(assembly, link_.ActiveAssembly(application));
        if (!assembly) {
            // Shows whatever the last failure was; empty when there was none.
            Notify(platform_, last_failure.Description(), NoticeKind::Error, profile_.ErrorCaption,
                   last_failure);
        } else if (!TopListHasOccurrences(assembly, last_failure)) {
            Notify(platform_, profile_.NoOccurrencesText, NoticeKind::Error, profile_.ErrorCaption,
                   last_failure);
        } else if (const Status walked = walk_.WalkAssembly(assembly); !walked) {
            last_failure.Record(walked);
            const auto& wording = profile_.AutomationWording;
            Notify(platform_,
                   profile_.WalkFailedText + wording.DescriptionOrNumber(walked.failure()),
                   NoticeKind::Error, profile_.ErrorCaption, last_failure);
        }
    }
    Notify(platform_, profile_.CompleteText, NoticeKind::Information, profile_.AppTitle,
           last_failure);
}

// A kind that cannot be had or converted counts as an assembly: the run goes on.
bool RunDriver::ActiveKindIsAssembly(const ObjectRef& application, LastFailure& last_failure) {
    return DecidedOnNumber(link_.ActiveKind(application), convert_, last_failure,
                           [](std::int32_t kind) { return kind == host::kinds::kAssembly; });
}

// A count that cannot be had or converted counts as not 0: the walk is started.
bool RunDriver::TopListHasOccurrences(const ObjectRef& assembly, LastFailure& last_failure) {
    const auto list = link_.TopList(assembly);  // held only for this decision
    const auto count =
        list ? link_.ListCount(list.value(), host::Level::Top) : Outcome<Value>(list.failure());
    return DecidedOnNumber(count, convert_, last_failure,
                           [](std::int32_t number) { return number != 0; });
}

}  // namespace tolvane::updater
