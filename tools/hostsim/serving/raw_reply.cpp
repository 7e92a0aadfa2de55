#include "tools/hostsim/serving/raw_reply.h"

#include <string>
#include <vector>

#include "host/com/resource_owners.h"
#include "tools/hostsim/serving/raw_values.h"
#include "windows/unique_owners.h"

namespace tolvane::hostsim {

namespace {

// A page of this process's address space that holds nothing and runs nothing: what a deferred
// fill-in points at. In the program's process it is no code of any module either.
decltype(EXCEPINFO::pfnDeferredFillIn) FillInElsewhere() {
    static const windows::UniqueVirtualAlloc page(
        VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS));
    return reinterpret_cast<decltype(EXCEPINFO::pfnDeferredFillIn)>(page.get());
}

HRESULT Raise(const sim::RawException& raised, EXCEPINFO* exception) {
    if (exception == nullptr) return DISP_E_EXCEPTION;
    com::UniqueExcepInfo filled;
    filled.scode = raised.scode;
    filled.wCode = raised.wcode;
    if (raised.source) filled.bstrSource = RawTextString(*raised.source);
    if (raised.description) filled.bstrDescription = RawTextString(*raised.description);
    if ((raised.source && filled.bstrSource == nullptr) ||
        (raised.description && filled.bstrDescription == nullptr)) {
        return E_OUTOFMEMORY;
    }
    if (raised.deferred_fill_in) filled.pfnDeferredFillIn = FillInElsewhere();
    *exception = filled.release();
    return DISP_E_EXCEPTION;
}

// Writes each by-reference argument the answer names, until one cannot be built.
HRESULT WriteBack(const std::vector<sim::RawWrite>& writes, DISPPARAMS& parameters,
                  std::vector<ArrayPrint>& arrays, RunRecord& record) {
    for (const sim::RawWrite& write : writes) {
        if (write.position > parameters.cArgs ||
            (V_VT(&parameters.rgvarg[parameters.cArgs - write.position]) & VT_BYREF) == 0) {
            record.AddViolation("the scenario's raw answer writes argument " +
                                std::to_string(write.position) +
                                ", which the call does not pass by reference");
            continue;
        }
        // The marshaller's cell that held the argument stays with it: a host that writes
        // another type back drops it, as this one does.
        VARIANT written;
        VariantInit(&written);
        const HRESULT placed = PlaceRawValue(write.value, written, arrays);
        if (FAILED(placed)) return placed;
        parameters.rgvarg[parameters.cArgs - write.position] = written;
    }
    return S_OK;
}

}  // namespace

HRESULT ReplyRaw(const sim::RawAnswer& answer, DISPPARAMS& parameters, VARIANT* result,
                 EXCEPINFO* exception, RunRecord& record) {
    std::vector<ArrayPrint> arrays;
    HRESULT status = WriteBack(answer.writes, parameters, arrays, record);
    if (SUCCEEDED(status) && answer.exception) {
        status = Raise(*answer.exception, exception);
    } else if (SUCCEEDED(status) && result != nullptr) {
        VariantInit(result);
        status = PlaceRawValue(answer.result, *result, arrays);
    }
    // The arguments travel back whatever the call answers.
    for (ArrayPrint& print : arrays) record.ArrayHanded(std::move(print));
    return status;
}

}  // namespace tolvane::hostsim
