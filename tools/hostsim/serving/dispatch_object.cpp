// The simulated host's objects behind IDispatch. Every entry point catches what the simulated
// host may throw, so that no C++ exception crosses into COM.
#include "tools/hostsim/serving/dispatch_object.h"

#include <optional>
#include <span>
#include <string>

#include "host/automation/value.h"
#include "host/com/resource_owners.h"
#include "host/com/variant_value.h"
#include "sim/host_declarations.h"
#include "sim/host_object.h"
#include "sim/list_enumerator.h"
#include "tools/hostsim/serving/enumerator_object.h"
#include "tools/hostsim/serving/guarded_call.h"
#include "tools/hostsim/serving/host_interfaces.h"
#include "tools/hostsim/serving/raw_reply.h"
#include "tools/hostsim/serving/received_arguments.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

using automation::CallKind;
using automation::Failure;
using automation::Value;
using automation::VarType;

namespace {

// A failure the simulated host reports travels as an automation server raises it: in
// EXCEPINFO, with the description the host gave, empty included. A refusal of the dispatch
// rules travels as the bare HRESULT, as ITypeInfo::Invoke returns it. A failure that carries
// a description is the host's report too: the program keeps such a text as given, and so it
// reads the same over COM as in the runner on Linux.
HRESULT ReportFailure(const Failure& failure, EXCEPINFO* exception) {
    const bool raised = failure.reported_by_host || !failure.description.empty();
    if (!raised && FAILED(failure.number)) return failure.number;
    if (exception != nullptr) {
        *exception = EXCEPINFO{};
        exception->scode = failure.number;
        com::UniqueBstr source(SysAllocString(windows::Widen(sim::kHostClassName).c_str()));
        com::UniqueBstr description(SysAllocString(windows::Widen(failure.description).c_str()));
        if (!source || !description) return E_OUTOFMEMORY;
        exception->bstrSource = source.release();
        exception->bstrDescription = description.release();
    }
    return DISP_E_EXCEPTION;
}

// The parameters the object declares for the member, the first first; none for a member it
// does not declare.
std::span<const sim::ParameterType> DeclaredParameters(const automation::Object& object,
                                                       DISPID member) {
    const auto* host_object = dynamic_cast<const sim::HostObject*>(&object);
    const sim::MemberDeclaration* declared =
        host_object ? host_object->DeclaredMember(member) : nullptr;
    if (!declared) return {};
    return declared->parameters;
}

}  // namespace

Microsoft::WRL::ComPtr<IDispatch> DispatchObject::Wrap(automation::ObjectRef object,
                                                       const ServingSeams& seams) {
    if (!object) return nullptr;
    return com::AdoptNew<IDispatch>(new DispatchObject(std::move(object), seams));
}

DispatchObject::DispatchObject(automation::ObjectRef object, const ServingSeams& seams)
    : object_(std::move(object)),
      seams_(seams),
      number_(seams.calls ? seams.calls->NewObject() : 0) {}

DispatchObject::~DispatchObject() {
    if (seams_.calls) seams_.calls->Freed(number_);
}

HRESULT DispatchObject::QueryInterface(REFIID iid, void** out) noexcept {
    const HRESULT own = UnknownObject::QueryInterface(iid, out);
    // COM's own plumbing asks for interfaces of its own; only the host's reach the host.
    if (own != E_NOINTERFACE || !IsHostInterface(iid)) return own;
    return Guarded([&] { return QueryHostInterface(iid, out); });
}

HRESULT DispatchObject::QueryHostInterface(REFIID iid, void** out) {
    auto typed = object_->QueryInterface(com::ToInterfaceId(iid));
    if (!typed) return FAILED(typed.failure().number) ? typed.failure().number : E_NOINTERFACE;
    auto wrapper = Wrap(std::move(typed.value()), seams_);
    if (!wrapper) return E_NOINTERFACE;
    if (seams_.calls) {
        seams_.calls->Queried(number_, iid, static_cast<DispatchObject*>(wrapper.Get())->number_);
    }
    *out = wrapper.Detach();
    return S_OK;
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT DispatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
    // Named parameters have no ids: the host's members take positional arguments only.
    for (UINT index = 1; index < count; ++index) ids[index] = DISPID_UNKNOWN;
    if (seams_.calls) seams_.calls->Named(number_, names[0]);
    const HRESULT found = Guarded([&] { return MemberId(names[0], &ids[0]); });
    if (FAILED(found)) return found;
    return count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT DispatchObject::MemberId(const wchar_t* name, DISPID* id) {
    *id = DISPID_UNKNOWN;
    const auto member = object_->MemberId(windows::Narrow(name, wcslen(name)));
    if (!member) {
        return FAILED(member.failure().number) ? member.failure().number : DISP_E_UNKNOWNNAME;
    }
    *id = member.value();
    return S_OK;
}

HRESULT DispatchObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                               VARIANT* result, EXCEPINFO* exception, UINT* argument_error) {
    if (parameters == nullptr) return E_INVALIDARG;
    return Guarded([&] {
        nlohmann::json arguments;
        if (seams_.calls) arguments = CallRecord::ArgumentsOf(*parameters);
        const HRESULT answer = Call(member, flags, *parameters, result, exception, argument_error);
        if (seams_.calls) {
            const bool gave_object =
                result != nullptr && V_VT(result) == VT_DISPATCH && V_DISPATCH(result) != nullptr;
            const std::uint64_t given =
                gave_object ? static_cast<DispatchObject*>(V_DISPATCH(result))->number_ : 0;
            seams_.calls->Invoked(number_, member, flags, std::move(arguments), *parameters, given);
        }
        if (seams_.call_answered) seams_.call_answered();
        return answer;
    });
}

HRESULT DispatchObject::Call(DISPID member, WORD flags, DISPPARAMS& parameters, VARIANT* result,
                             EXCEPINFO* exception, UINT* argument_error) {
    if (parameters.cNamedArgs != 0) {
        seams_.record.AddViolation("member " + std::to_string(member) + ": named arguments");
        return DISP_E_NONAMEDARGS;
    }
    ReceivedArguments arguments(parameters, DeclaredParameters(*object_, member));
    // The caller counts the argument in error from the end of its array.
    const auto name_argument = [&](UINT position) {
        if (argument_error != nullptr && position >= 1 && position <= parameters.cArgs) {
            *argument_error = parameters.cArgs - position;
        }
    };
    // The flags go as they came: the host's dispatch rules refuse any but a method call, a
    // property get or either.
    const auto kind = static_cast<CallKind>(flags);
    const sim::RawAnswer* raw = nullptr;
    auto outcome = seams_.record.HostCall([&] {
        auto performed = object_->Invoke(member, kind, arguments.Values());
        raw = seams_.host.TakeRawAnswer();
        return performed;
    });
    const HRESULT handed_back = arguments.HandBack(seams_.record);
    if (raw != nullptr) return ReplyRaw(*raw, parameters, result, exception, seams_.record);
    if (!outcome) {
        name_argument(outcome.failure().argument);
        return ReportFailure(outcome.failure(), exception);
    }
    if (FAILED(handed_back)) return handed_back;
    return PlaceResult(std::move(outcome.value()), result);
}

HRESULT DispatchObject::PlaceResult(Value value, VARIANT* result) {
    if (result == nullptr) return S_OK;  // the caller wants no result; ours is released here
    return PlaceValue(std::move(value), *result, seams_);
}

// A list's enumerator goes out as the IUnknown its declaration names, every other object as
// an IDispatch.
HRESULT PlaceValue(Value value, VARIANT& placed, const ServingSeams& seams) {
    VariantInit(&placed);
    if (const auto plain = com::PlacePlainValue(value, placed)) return *plain;
    if (value.type() != VarType::Object) {
        seams.record.AddViolation("a by-reference value as a call's result");
        return E_UNEXPECTED;
    }
    automation::ObjectRef& object = value.as<automation::ObjectRef>();
    if (auto* enumerator = dynamic_cast<sim::ListEnumerator*>(object.get())) {
        object.release();
        V_VT(&placed) = VT_UNKNOWN;
        V_UNKNOWN(&placed) =
            EnumeratorObject::Wrap(std::unique_ptr<sim::ListEnumerator>(enumerator), seams)
                .Detach();
        return S_OK;
    }
    V_VT(&placed) = VT_DISPATCH;
    V_DISPATCH(&placed) = DispatchObject::Wrap(std::move(object), seams).Detach();
    return S_OK;
}

}  // namespace tolvane::hostsim
