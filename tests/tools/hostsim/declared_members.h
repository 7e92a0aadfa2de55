// Members declared in a type library made at run time and served through Wine's own
// CreateStdDispatch, so that ITypeInfo::Invoke decides every call to them. Each member sits
// alone on a dual interface of its own, takes no parameter or one short, and returns an
// object, so that a call handed on to the result's default member can be seen.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/dispatch_rules.h"

namespace tolvane::hostsim::testing {

struct DeclaredMember {
    const wchar_t* name;
    DISPID id;
    sim::DeclaredKind kind;
    std::size_t parameters;  // 0, or 1 for a short
};

// The arguments each run of the member itself received, in parameter order.
struct MemberLog {
    std::vector<std::vector<short>> runs;
};

struct ServedMember {
    Microsoft::WRL::ComPtr<IUnknown> implementation;  // what the type information describes
    Microsoft::WRL::ComPtr<IDispatch> dispatch;       // Wine's standard dispatch in front of it
    std::shared_ptr<MemberLog> log;
};

// The member served with `result` as what it returns; nothing, with the failed step in
// `failure`, when Wine refuses a step.
std::optional<ServedMember> Serve(const DeclaredMember& member, IDispatch* result,
                                  std::string& failure);

}  // namespace tolvane::hostsim::testing
