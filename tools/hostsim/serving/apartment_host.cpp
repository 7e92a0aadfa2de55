#include "tools/hostsim/serving/apartment_host.h"

#include <utility>

#include "sim/host_declarations.h"
#include "tools/hostsim/serving/dispatch_object.h"

namespace tolvane::hostsim {

ApartmentHost::ApartmentHost(const ServingSeams& seams, std::function<void(std::uint64_t)> arrived)
    : seams_(seams),
      calls_(IncomingCalls::Create(std::move(arrived))),
      calls_registration_(com::RegisterMessageFilter(calls_.Get())) {}

std::optional<std::string> ApartmentHost::Start() {
    if (auto failure = host_stubs_.Register()) return failure;
    if (auto failure = stubs_.Stand()) return failure;
    auto found = seams_.host.RunningObjects().Find(sim::kHostClassName);
    if (!found || !found.value()) return std::nullopt;
    const auto application = DispatchObject::Wrap(std::move(found.value()), seams_);
    return running_.Register(*application.Get(), SimulatedHostClsid());
}

}  // namespace tolvane::hostsim
