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

// The variables of a stored-properties reading, one per argument: a 32-bit integer, the
// density, four doubles, six arrays and a last double. The host may write into all of them.
struct StoredPropertyArguments {
    std::int32_t leading_integer = 0;
    double density = 0;
    std::array<double, 4> doubles{};
    std::array<DoubleArraySlot, 6> arrays;
    double trailing_double = 0;

    std::vector<Value> List() {
        return ByReference(leading_integer, density, doubles, arrays, trailing_double);
    }
};

// The variables of a user-defined-properties reading: three doubles and six arrays.
struct UserPropertyArguments {
    std::array<double, 3> doubles{};
    std::array<DoubleArraySlot, 6> arrays;

    std::vector<Value> List() { return ByReference(doubles, arrays); }
};

}  // namespace

bool PropertyProbes::HasComputedProperties(const ObjectRef& document) {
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
