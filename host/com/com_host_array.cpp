// The element count of a host array, over all its dimensions.
#include "host/com/com_host_array.h"

namespace tolvane::com {

std::size_t ComHostArray::size() const {
    SAFEARRAY* const array = array_.get();
    if (array == nullptr) return 0;
    std::size_t count = 1;
    for (USHORT dimension = 0; dimension < array->cDims; ++dimension) {
        count *= array->rgsabound[dimension].cElements;
    }
    return count;
}

}  // namespace tolvane::com
