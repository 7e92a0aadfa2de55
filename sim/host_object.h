// The common ground of every simulated host object: its reference is counted while it lives,
// and each call is dispatched by the rules of a host that dispatches through its type library,
// then checked against the member's contract and the scenario's faults before the object
// performs it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/automation/object.h"
#include "host/automation/value.h"
#include "sim/host_declarations.h"
#include "sim/host_state.h"

namespace tolvane::sim {

// Interfaces every automation object answers besides its own.
inline constexpr automation::InterfaceId kUnknownInterface{
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr automation::InterfaceId kDispatchInterface{
    0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

class HostObject : public automation::Object {
public:
    ~HostObject() override;
    HostObject& operator=(const HostObject&) = delete;

    automation::Outcome<automation::Value> Invoke(
        automation::DispId member, automation::CallKind kind,
        const std::vector<automation::Value>& arguments) final;
    automation::Outcome<automation::DispId> MemberId(const std::string& name) final;
    // The object's own interface, IUnknown and IDispatch.
    automation::Outcome<automation::ObjectRef> QueryInterface(
        const automation::InterfaceId& iid) final;

    // The member as the object's interface declares it; null when it declares none of that id.
    const MemberDeclaration* DeclaredMember(automation::DispId member) const;

protected:
    explicit HostObject(std::shared_ptr<HostState> state);
    HostObject(const HostObject& other);  // one more reference to the same host object

    HostState& State() const { return *state_; }
    const std::shared_ptr<HostState>& SharedState() const { return state_; }

    // What a member answers for an operation the object does not perform; the declarations
    // give no object such a member.
    static automation::Failure NotPerformed();

private:
    // The interface whose declaration the object follows.
    virtual HostInterface Interface() const = 0;
    // What faults aim at: a document key, or an occurrence or list owner's path.
    virtual std::string Target() const = 0;
    // How a call violation names the object.
    virtual std::string Description() const = 0;
    virtual automation::ObjectRef NewReference() const = 0;
    // The member's own work, once the call has passed the checks and no fault caught it.
    virtual automation::Outcome<automation::Value> Perform(
        Operation operation, const std::vector<automation::Value>& arguments) = 0;

    const InterfaceDeclaration& Declaration() const;
    // The member with exactly its own arguments: their check, the faults, then its work.
    automation::Outcome<automation::Value> Run(const MemberDeclaration& member,
                                               const std::vector<automation::Value>& arguments);
    // The member with its own arguments, and the rest passed on to its result's default member.
    automation::Outcome<automation::Value> Forward(const MemberDeclaration& member,
                                                   automation::CallKind kind,
                                                   const std::vector<automation::Value>& arguments,
                                                   std::size_t forwarded);
    // Enters a violation of a call to this object in the run's violations.
    void RecordViolation(const std::string& description);
    // Enters the call in the run's violations; the caller gets the failure's number alone, as
    // automation reports a refused call.
    automation::Failure Violation(const automation::Failure& failure);

    std::shared_ptr<HostState> state_;
};

}  // namespace tolvane::sim
