// Members declared in a type library made at run time and served through Wine's own
// CreateStdDispatch, so that ITypeInfo::Invoke decides every call to them. Each member sits
// alone on a dual interface of its own. There are two sorts: members that take no parameter
// or one short and return an object, so that a call handed on to the result's default member
// can be seen; and the host's published members that take parameters, declared with the
// parameter types the host publishes, whose objects record what each parameter received.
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

// One parameter as the host's type library declares it.
struct DeclaredParameter {
    VARTYPE type;  // VT_VARIANT, VT_R8, VT_I4, or VT_SAFEARRAY for an array of doubles
    bool by_reference;
    USHORT flags;  // PARAMFLAG_FIN, PARAMFLAG_FOUT or both
};

// The parameter lists of the host's members, each served by an object of its own signature.
enum class Signature {
    Index,               // (VARIANT Index)
    UserProperties,      // (three double*, six SAFEARRAY(double)*)
    StoredProperties,    // (long*, five double*, six SAFEARRAY(double)*, double*)
    ComputedProperties,  // (two double, three double*, six SAFEARRAY(double)*, double*, long*)
};

// A method with parameters. Its result is declared a VARIANT, as the simulated host declares
// every result.
struct ParameterMember {
    const wchar_t* name;
    DISPID id;
    Signature signature;
    std::vector<DeclaredParameter> parameters;
};

// What one parameter received: its type code (a VARIANT parameter's, the VARIANT's own), the
// variable a by-reference one points at, and the value of a number by value.
struct Received {
    VARTYPE type;
    const void* points_at = nullptr;
    double number = 0;
};

// What each run of a member with parameters received, in parameter order.
struct ParameterLog {
    std::vector<std::vector<Received>> runs;
};

// A member served: the object its type information describes, and Wine's standard dispatch in
// front of it.
template <typename Log>
struct Served {
    Microsoft::WRL::ComPtr<IUnknown> implementation;
    Microsoft::WRL::ComPtr<IDispatch> dispatch;
    std::shared_ptr<Log> log;
};

// The member served with `result` as what it returns, or with the parameters declared;
// nothing, with the failed step in `failure`, when Wine refuses a step.
std::optional<Served<MemberLog>> Serve(const DeclaredMember& member, IDispatch* result,
                                       std::string& failure);
std::optional<Served<ParameterLog>> Serve(const ParameterMember& member, std::string& failure);

}  // namespace tolvane::hostsim::testing
