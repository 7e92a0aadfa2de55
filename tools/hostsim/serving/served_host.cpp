#include "tools/hostsim/serving/served_host.h"

#include "sim/host_declarations.h"
#include "tools/hostsim/serving/dispatch_object.h"

namespace tolvane::hostsim {

ServedHost::ServedHost(sim::SimulatedHost& host, RunRecord& record,
                       std::function<void(std::uint64_t)> arrived)
    : host_(host),
      record_(record),
      calls_(IncomingCalls::Create([&record, arrived = std::move(arrived)](std::uint64_t call) {
          record.progress.Moved();
          if (arrived) arrived(call);
      })),
      calls_registration_(com::RegisterMessageFilter(calls_.Get())) {
    record_.raw_answer = [&host] { return host.TakeRawAnswer(); };
}

std::optional<std::string> ServedHost::Start() {
    if (auto failure = host_stubs_.Register()) return failure;
    if (auto failure = stubs_.Stand()) return failure;
    auto found = host_.RunningObjects().Find(sim::kHostClassName);
    if (!found || !found.value()) return std::nullopt;
    const auto application = DispatchObject::Wrap(std::move(found.value()), record_);
    return running_.Register(*application.Get(), SimulatedHostClsid());
}

}  // namespace tolvane::hostsim
