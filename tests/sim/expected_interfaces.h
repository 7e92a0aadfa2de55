// The interface ids the simulated host must answer, pinned in registry form for the tests: the
// host's own, and the two the simulated host made up for the objects the program reaches
// through IDispatch alone.
#pragma once

#include "tests/support/interface_id_text.h"

namespace tolvane::sim::testing::expected {

using test_support::InterfaceIdFrom;

inline constexpr auto kApplication = InterfaceIdFrom("{DED89DB0-45B6-11CE-B307-0800363A1E02}");
inline constexpr auto kAssemblyDocument = InterfaceIdFrom("{00C6BF00-483B-11CE-951A-08003601BE52}");
inline constexpr auto kOccurrences = InterfaceIdFrom("{7AD88CC9-E2F4-11D2-BED3-080036B4D502}");
inline constexpr auto kOccurrence = InterfaceIdFrom("{600251C5-E2F4-11D2-BED3-080036B4D502}");
inline constexpr auto kSubOccurrences = InterfaceIdFrom("{C32A477A-8C85-11D3-9737-0060973828B5}");
inline constexpr auto kSubOccurrence = InterfaceIdFrom("{C32A477B-8C85-11D3-9737-0060973828B5}");
inline constexpr auto kModel = InterfaceIdFrom("{49852F7F-A403-11CE-818E-0800363A1E02}");
inline constexpr auto kDocument = InterfaceIdFrom("{025A261B-8DBF-4A93-8FD5-CE9816F7A758}");
inline constexpr auto kModels = InterfaceIdFrom("{03F97F29-8C9D-4AE7-B501-D1AD77B58953}");

}  // namespace tolvane::sim::testing::expected
