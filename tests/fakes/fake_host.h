// A small hand-written host for the core's unit tests: named objects that answer members with
// scripted replies, a record of every request the program made, switches for failures, and
// counts of the references and host arrays the program still holds.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/automation/object.h"
#include "host/automation/value.h"

namespace tolvane::unit {

using automation::CallKind;
using automation::DispId;
using automation::Failure;
using automation::InterfaceId;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;
using automation::VarType;

using Arguments = std::vector<Value>;
using Reply = std::function<Outcome<Value>(const Arguments&)>;
// Picks the calls a fault applies to: the arguments and the call's number (1 for the first
// call of that member on that object).
using Selector = std::function<bool(const Arguments&, int call_number)>;

Selector Always();
Selector OnCall(int call_number);
Selector AtIndex(std::int16_t index);  // the 16-bit index of a list item call

// Replies that hand back a plain value.
template <typename T>
Reply Gives(T value) {
    return [value](const Arguments&) -> Outcome<Value> { return Value(value); };
}
Reply GivesEmptyReference();
Reply GivesNothing();  // success without a value
Reply Fails(Failure failure);

// One request the program made of the fake host. Members and interfaces go by the host's names,
// as the simulated host declares them, so that an id corrected in the program changes no test.
struct Request {
    enum class Kind { Find, Call, Lookup, Query };

    Kind kind;
    std::string object;  // the object asked; empty for Find
    // Find: the class name; Call: the member's name, or kDefaultMember for member 0 called
    // without an index; Lookup: the name whose id was asked; Query: the interface's name.
    std::string name;
    CallKind call_kind = CallKind::MethodOrPropertyGet;  // of a Call
    std::vector<std::string> arguments = {};             // of a Call: "Int16 2", "DoubleRef"
};
using RequestKind = Request::Kind;

// Member 0 called without an index: the object's default member, whatever that is on the object.
inline constexpr char kDefaultMember[] = "DISPID_VALUE";

class FakeHost : public automation::RunningObjects {
public:
    // The id the fake hands out for a member called by name; the same name, the same id.
    DispId IdOf(const std::string& member_name);

    // Scripts how an object answers a member; an unscripted member is missing.
    void Answer(const std::string& object, DispId member, Reply reply);
    void Answer(const std::string& object, const std::string& member_name, Reply reply);
    // Makes the selected calls of a member fail before the object's own answer is asked.
    void Fail(const std::string& object, DispId member, Failure failure, Selector when = Always());
    void Fail(const std::string& object, const std::string& member_name, Failure failure,
              Selector when = Always());
    void Refuse(const std::string& object, const InterfaceId& iid, Failure failure);

    // What Find of the host's class name gives: a reference to the object, or the failure.
    void Run(const std::string& object) { running_ = object; }
    void FailFind(Failure failure) { find_failure_ = std::move(failure); }

    // A new reference to an object, counted as held until it is destroyed.
    ObjectRef Ref(const std::string& object);
    Reply RefTo(const std::string& object);
    // A new host array, counted as held until it is destroyed.
    automation::DoubleArraySlot NewArray();

    Outcome<ObjectRef> Find(const std::string& class_name) override;

    // One line per request: "T1 call OccurrenceDocument", "top call Item (Int16 2)",
    // "doc id Name", "item as Occurrence", "find SolidEdge.Application".
    std::vector<std::string> Log() const;
    // The lines of requests of the given objects only. An object the fake has never heard of
    // fails the check that asks, as a name the host does not declare does.
    std::vector<std::string> LogOf(const std::set<std::string>& objects) const;
    void ClearLog() { requests_.clear(); }

    // The requests of a kind made of an object, or of any object where it is empty, that name
    // the member, interface or class given, or any where it is empty. An object the fake has
    // never heard of, or a name the host does not declare, fails the check that asks, so that a
    // misspelling cannot pass for a request never made.
    int Count(RequestKind kind, const std::string& object, const std::string& name = {}) const;
    int Calls(const std::string& object, const std::string& member) const {
        return Count(RequestKind::Call, object, member);
    }
    // The arguments of every call of the member on the object, in order.
    std::vector<std::vector<std::string>> CallArguments(const std::string& object,
                                                        const std::string& member) const;

    // References and host arrays handed out and not yet destroyed, each counted alone.
    int HeldReferences() const { return held_references_; }
    int HeldArrays() const { return held_arrays_; }
    // The objects whose references were released, in order.
    const std::vector<std::string>& Releases() const { return releases_; }

private:
    class FakeObject;
    class FakeArray;
    struct Fault {
        DispId member;
        Failure failure;
        Selector when;
    };
    struct Object {
        std::map<DispId, Reply> replies;
        std::vector<Fault> faults;
        std::vector<std::pair<InterfaceId, Failure>> refusals;
        std::map<DispId, int> calls;
    };

    Outcome<Value> Invoke(const std::string& object, DispId member, CallKind kind,
                          const Arguments& arguments);
    Outcome<DispId> MemberId(const std::string& object, const std::string& name);
    Outcome<ObjectRef> QueryInterface(const std::string& object, const InterfaceId& iid);
    std::string MemberName(DispId member, const Arguments& arguments) const;
    // Fails the check that asks about an object never scripted nor referenced.
    void ExpectKnown(const std::string& object) const;
    std::vector<const Request*> Matching(RequestKind kind, const std::string& object,
                                         const std::string& name) const;

    std::map<std::string, Object> objects_;
    std::set<std::string> referenced_;  // every object a reference was made to
    std::map<std::string, DispId> named_ids_;
    std::string running_;
    Failure find_failure_;
    std::vector<Request> requests_;
    std::vector<std::string> releases_;
    int held_references_ = 0;
    int held_arrays_ = 0;
};

// Scripts a change of the fake, such as a fault, for one case of a table.
using HostChange = std::function<void(FakeHost&)>;

// True when every by-reference argument, from the given index on, points at its own variable
// holding 0 or no array.
bool StartsFromZero(const Arguments& arguments, std::size_t first = 0);

}  // namespace tolvane::unit
