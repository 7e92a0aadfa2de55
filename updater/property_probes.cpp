#include "updater/property_probes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "updater/last_failure.h"
#include "updater/reference_arguments.h"

namespace tolvane::updater {

using automation::DoubleArraySlot;
using automation::ObjectRef;
using automation::Value;

namespace {

// The variables of a stored-properties reading, one per argument, named as the host names its
// parameters. The host may write into all of them.
struct StoredPropertyArguments {
    std::int32_t status = 0;
    double density = 0;
    double accuracy = 0;
    double volume = 0;
    double area = 0;
    double mass = 0;
    std::array<DoubleArraySlot, 6> arrays;
    double relative_accuracy_achieved = 0;

    std::vector<Value> List() {
        return ByReference(status, density, accuracy, volume, area, mass, arrays,
                           relative_accuracy_achieved);
    }
};

// The variables of a user-defined-properties reading, named as the host names its parameters.
struct UserPropertyArguments {
    double volume = 0;
    double area = 0;
    double mass = 0;
    std::array<DoubleArraySlot, 6> arrays;

    std::vector<Value> List() { return ByReference(volume, area, mass, arrays); }
};

}  // namespace

bool PropertyProbes::HasComputedProperties(const ObjectRef& document) {
    // Recorded as in every procedure that goes on after a failure; the probe shows only its answer.
    LastFailure last_failure;
    ObjectRef model;
    last_failure.SetFrom(model, link_.FirstModel(document));
    if (!model) return false;

    // A failed reading still leaves the density to look at: 0 unless the host wrote it.
    StoredPropertyArguments stored;
    last_failure.Record(link_.ReadStoredProperties(model, stored.List()));
    return stored.density != 0 && !std::isnan(stored.density);
}

bool PropertyProbes::HasUserProperties(const ObjectRef& document) {
    const auto model = link_.FirstModel(document);
    if (!model || !model.value()) return false;  // no model, no question about the document

    // Success alone tells: the host refuses the reading when it holds no such properties.
    UserPropertyArguments user;
    return link_.GetUserPhysicalProperties(document, user.List()).ok();
}

}  // namespace tolvane::updater
