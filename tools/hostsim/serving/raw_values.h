// A scenario's raw values as the VARIANTs a host of its own would hand over: texts as BSTRs,
// arrays as SAFEARRAYs, and what a value by reference points at in a cell of COM's task
// allocator, as COM's marshaller lays out what it receives. The marshaller sends the value
// and then frees it all, cell included.
#pragma once

#include <windows.h>

#include <vector>

#include "sim/raw_answer.h"
#include "tools/hostsim/records/array_print.h"

namespace tolvane::hostsim {

// Fills the empty VARIANT with the value: S_OK, or the failure that kept it from being built,
// with the VARIANT left empty. The print of every array placed is added to `arrays`.
HRESULT PlaceRawValue(const sim::RawValue& value, VARIANT& variant,
                      std::vector<ArrayPrint>& arrays);

// A BSTR of the text: UTF-8 converted, UTF-16 code units as they are. Null when memory runs out.
BSTR RawTextString(const sim::RawText& text);

}  // namespace tolvane::hostsim
