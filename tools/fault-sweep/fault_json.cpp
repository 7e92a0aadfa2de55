/*
 * Writes the faults of a scenario as JSON. The host and platform builders first set which
 * operation to catch and how many calls to skip, then merge in the effect's own field. CallSite
 * gives a host fault its place, with an ordering and a readable name.
 */
#include "tools/fault-sweep/fault_json.h"

#include <tuple>

#include "sim/host_model.h"

namespace tolvane::sweep {

bool CallSite::operator<(const CallSite& other) const {
    // Compares operation first, then target, then index, so sites that differ in just one of them
    // stay distinct as keys.
    return std::tie(operation, target, index) <
           std::tie(other.operation, other.target, other.index);
}

std::string CallSite::Name() const {
    std::string name = std::string(sim::OperationName(operation)) + " " + sim::Quoted(target);
    if (index) {
        // Appended piece by piece: a literal added to a temporary string sets off a false
        // -Wrestrict alarm of GCC 12 in optimised builds.
        name += '[';
        name += std::to_string(*index);
        name += ']';
    }
    return name;
}

nlohmann::json HostFault(const CallSite& site, std::int64_t skip, std::optional<std::int64_t> times,
                         const Effect& effect) {
    nlohmann::json fault = {
        {"operation", sim::OperationName(site.operation)}, {"target", site.target}, {"skip", skip}};
    // An unset index or limit is left out of the object, not written as null.
    if (site.index) fault["index"] = *site.index;
    if (times) fault["times"] = *times;
    fault.update(effect.field);
    return fault;
}

nlohmann::json PlatformFault(runner::PlatformOperation operation, std::int64_t skip,
                             const Effect& effect) {
    nlohmann::json fault = {
        {"operation", runner::PlatformOperationName(operation)}, {"skip", skip}, {"times", 1}};
    fault.update(effect.field);
    return fault;
}

}  // namespace tolvane::sweep
