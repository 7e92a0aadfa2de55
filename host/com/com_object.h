// A host object on real COM: late-bound calls through its IDispatch.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <string>
#include <utility>
#include <vector>

#include "host/automation/object.h"
#include "host/automation/value.h"

namespace tolvane::com {

class ComObject final : public automation::Object {
public:
    explicit ComObject(Microsoft::WRL::ComPtr<IDispatch> dispatch)
        : dispatch_(std::move(dispatch)) {}

    automation::Outcome<automation::Value> Invoke(
        automation::DispId member, automation::CallKind kind,
        const std::vector<automation::Value>& arguments) override;
    automation::Outcome<automation::DispId> MemberId(const std::string& name) override;
    automation::Outcome<automation::ObjectRef> QueryInterface(
        const automation::InterfaceId& iid) override;

private:
    Microsoft::WRL::ComPtr<IDispatch> dispatch_;
    // The ids this object gave for names: one object keeps its ids, so a name asked for again
    // costs no second round trip. Another reference, even to the same host object, asks anew.
    std::vector<std::pair<std::string, automation::DispId>> member_ids_;
};

// The object behind an interface pointer, reached through its IDispatch; a null pointer is an
// empty reference.
automation::Outcome<automation::ObjectRef> WrapUnknown(IUnknown* unknown);
// An automation interface as it comes, with a reference of our own; null is an empty reference.
automation::ObjectRef WrapDispatch(IDispatch* dispatch);

}  // namespace tolvane::com
