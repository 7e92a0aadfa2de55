// The clearing of an EXCEPINFO: the three texts a failed call may have placed in it.
#include "host/com/resource_owners.h"

namespace tolvane::com {

void InitExcepInfo(EXCEPINFO* info) { *info = EXCEPINFO{}; }

void ClearExcepInfo(EXCEPINFO* info) {
    UniqueBstr source(info->bstrSource);
    UniqueBstr description(info->bstrDescription);
    UniqueBstr help_file(info->bstrHelpFile);
    InitExcepInfo(info);
}

}  // namespace tolvane::com
