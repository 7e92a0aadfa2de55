// The fake host's objects, references and record of requests.
#include "tests/fakes/fake_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "host/automation/failure.h"
#include "host/automation/failure_numbers.h"
#include "sim/argument_rules.h"
#include "sim/host_declarations.h"
#include "tests/support/interface_id_text.h"

namespace tolvane::unit {

namespace failure_numbers = automation::failure_numbers;

namespace {

// Member ids for names start far above the host's own dispatch ids.
constexpr DispId kFirstNamedId = 0x10000;

// Every call is logged as "call"; one sent with only one of the two dispatch flags would be
// refused by a host that declared the member the other way, and shows as such.
const char* KindText(CallKind kind) {
    switch (kind) {
        case CallKind::MethodOrPropertyGet:
            return "call";
        case CallKind::Method:
            return "method-only";
        case CallKind::PropertyGet:
            return "get-only";
    }
    return "?";
}

// The host's declarations, as the simulated host has them by default, name the members and
// interfaces in the log, so that an id corrected in the program changes no test's log.
const sim::HostDeclarations& Declarations() {
    // Built on first use and shared by every fake host in the test program.
    static const sim::HostDeclarations declarations{sim::DeclarationChoices{}};
    return declarations;
}

// The host's name of every member id but 0, which is a collection's `Item` when it is given an
// index and otherwise the object's default member. The fake's objects have no interface; the
// other ids are unique across the host's interfaces.
const std::map<DispId, std::string>& MemberNames() {
    static const std::map<DispId, std::string> names = [] {
        std::map<DispId, std::string> by_id;
        for (const sim::InterfaceDeclaration& declared : Declarations().Interfaces()) {
            for (const sim::MemberDeclaration& member : declared.members) {
                if (member.id == 0) continue;
                // An id met again keeps its first name. The same name again is accepted, but a
                // different one throws, because a log line could no longer tell which member was
                // called.
                const auto [at, added] = by_id.emplace(member.id, member.name);
                if (at->second != member.name) {
                    throw std::logic_error("member " + std::to_string(member.id) +
                                           " has two names");
                }
            }
        }
        return by_id;
    }();
    return names;
}

bool DeclaresMember(const std::string& name) {
    // MemberName writes this name for id 0 without arguments, so checks must be able to ask for it
    // although it is tested apart from the declarations.
    if (name == kDefaultMember) return true;
    const auto& interfaces = Declarations().Interfaces();
    return std::any_of(interfaces.begin(), interfaces.end(),
                       [&name](const sim::InterfaceDeclaration& declared) {
                           return declared.MemberNamed(name) != nullptr;
                       });
}

bool DeclaresInterface(const std::string& name) {
    const auto& interfaces = Declarations().Interfaces();
    return std::any_of(
        interfaces.begin(), interfaces.end(),
        [&name](const sim::InterfaceDeclaration& declared) { return name == declared.name; });
}

// Whether a check may ask for the name: one the host declares for requests of the kind.
bool Declared(RequestKind kind, const std::string& name) {
    switch (kind) {
        case RequestKind::Find:
            return name == sim::kHostClassName;
        case RequestKind::Call:
        case RequestKind::Lookup:
            return DeclaresMember(name);
        case RequestKind::Query:
            return DeclaresInterface(name);
    }
    return false;
}

// The interface's name as the host declares it; an id the host does not have in registry form.
std::string InterfaceName(const InterfaceId& iid) {
    // Only a declared name can be asked for through Matching; the registry form serves to make an
    // undeclared id readable in the log.
    for (const sim::InterfaceDeclaration& declared : Declarations().Interfaces()) {
        if (declared.id == iid) return declared.name;
    }
    return test_support::RegistryForm(iid);
}

std::string Line(const Request& request) {
    // The text is what tests compare, so its form matters: a call of "top" for item 1 reads "top
    // call Item (Int16 1)", and a call without arguments ends after the member's name.
    switch (request.kind) {
        case RequestKind::Find:
            return "find " + request.name;
        case RequestKind::Lookup:
            return request.object + " id " + request.name;
        case RequestKind::Query:
            return request.object + " as " + request.name;
        case RequestKind::Call:
            break;
    }
    std::ostringstream line;
    line << request.object << ' ' << KindText(request.call_kind) << ' ' << request.name;
    for (std::size_t i = 0; i < request.arguments.size(); ++i) {
        line << (i == 0 ? " (" : ", ") << request.arguments[i];
    }
    if (!request.arguments.empty()) line << ")";
    return line.str();
}

std::string ArgumentText(const Value& argument) {
    // Plain integers show their value, which tells one index from another. Other arguments show
    // only their type, so what a by-reference variable holds never enters the log.
    switch (argument.type()) {
        case VarType::Int16:
            return "Int16 " + std::to_string(argument.as<std::int16_t>());
        case VarType::Int32:
            return "Int32 " + std::to_string(argument.as<std::int32_t>());
        default:
            return sim::ArgumentTypeName(argument.type());
    }
}

}  // namespace

// True when every by-reference argument from the zero-based position `first` on is zero or an
// empty slot and no two share a variable. Arguments passed by value are skipped, and with nothing
// to check the result is true.
bool StartsFromZero(const Arguments& arguments, std::size_t first) {
    std::set<const void*> variables;
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const Value& argument = arguments[i];
        const void* variable = nullptr;
        bool zero = false;
        if (argument.holds<std::int32_t*>()) {
            variable = argument.as<std::int32_t*>();
            zero = *argument.as<std::int32_t*>() == 0;
        } else if (argument.holds<double*>()) {
            variable = argument.as<double*>();
            zero = *argument.as<double*>() == 0;
        } else if (argument.holds<automation::DoubleArraySlot*>()) {
            variable = argument.as<automation::DoubleArraySlot*>();
            zero = !*argument.as<automation::DoubleArraySlot*>();
        } else {
            continue;
        }
        // The address is inserted only when the value is zero, and a second insertion of it fails.
        // Two pointers to one double holding 0 thus give false, although each looks fine alone.
        if (!zero || !variables.insert(variable).second) return false;
    }
    return true;
}

Selector Always() {
    return [](const Arguments&, int) { return true; };
}

// Invoke numbers calls from 1, separately for each object and member, so OnCall(2) picks the
// second call of the member the fault was set for.
Selector OnCall(int call_number) {
    return [call_number](const Arguments&, int number) { return number == call_number; };
}

Selector AtIndex(std::int16_t index) {
    return [index](const Arguments& arguments, int) {
        // The emptiness and type checks guard the read; a call without an Int16 first is simply
        // not selected.
        return !arguments.empty() && arguments[0].holds<std::int16_t>() &&
               arguments[0].as<std::int16_t>() == index;
    };
}

// The value does hold an object reference, only an empty one, unlike GivesNothing, whose value
// holds nothing at all.
Reply GivesEmptyReference() {
    return [](const Arguments&) -> Outcome<Value> { return Value(ObjectRef{}); };
}

Reply GivesNothing() {
    return [](const Arguments&) -> Outcome<Value> { return Value(); };
}

// The reply keeps its own copy of the failure and returns it anew on each call.
Reply Fails(Failure failure) {
    return [failure = std::move(failure)](const Arguments&) -> Outcome<Value> { return failure; };
}

// A reference to one of the fake's objects; its destruction is the release.
class FakeHost::FakeObject : public automation::Object {
public:
    // References hold only the host and a name, so several to one object share its replies, faults
    // and call counts. The host must outlive them, as the destructor still writes to it.
    FakeObject(FakeHost& host, std::string name) : host_(host), name_(std::move(name)) {
        ++host_.held_references_;
    }
    ~FakeObject() override {
        // The name is noted at destruction, so releases_ lists objects in the order the program
        // let go of them.
        --host_.held_references_;
        host_.releases_.push_back(name_);
    }

    Outcome<Value> Invoke(DispId member, CallKind kind, const Arguments& arguments) override {
        return host_.Invoke(name_, member, kind, arguments);
    }
    Outcome<DispId> MemberId(const std::string& name) override {
        return host_.MemberId(name_, name);
    }
    Outcome<ObjectRef> QueryInterface(const InterfaceId& iid) override {
        return host_.QueryInterface(name_, iid);
    }

private:
    FakeHost& host_;
    std::string name_;
};

class FakeHost::FakeArray : public automation::HostArray {
public:
    // Arrays are counted apart from object references, so a test can tell which of the two was not
    // released.
    explicit FakeArray(FakeHost& host) : host_(host) { ++host_.held_arrays_; }
    ~FakeArray() override { --host_.held_arrays_; }
    std::size_t size() const override { return 3; }

private:
    FakeHost& host_;
};

// The candidate id comes from the map's size before the insertion: the first name gets 0x10000,
// the second 0x10001. For a known name nothing is inserted and its earlier id is returned.
DispId FakeHost::IdOf(const std::string& member_name) {
    const auto [at, added] =
        named_ids_.emplace(member_name, kFirstNamedId + static_cast<DispId>(named_ids_.size()));
    return at->second;
}

// A later answer for the same member replaces the earlier one, even in the middle of a test.
void FakeHost::Answer(const std::string& object, DispId member, Reply reply) {
    objects_[object].replies[member] = std::move(reply);
}

void FakeHost::Answer(const std::string& object, const std::string& member_name, Reply reply) {
    Answer(object, IdOf(member_name), std::move(reply));
}

// Faults add up instead of replacing each other, and Invoke takes the first that matches, so one
// set earlier wins. A fault alone doesn't make a member findable by name, since MemberId looks
// only at replies.
void FakeHost::Fail(const std::string& object, DispId member, Failure failure, Selector when) {
    objects_[object].faults.push_back({member, std::move(failure), std::move(when)});
}

void FakeHost::Fail(const std::string& object, const std::string& member_name, Failure failure,
                    Selector when) {
    Fail(object, IdOf(member_name), std::move(failure), std::move(when));
}

void FakeHost::Refuse(const std::string& object, const InterfaceId& iid, Failure failure) {
    objects_[object].refusals.emplace_back(iid, std::move(failure));
}

// The name is remembered here so that ExpectKnown accepts an object that was handed out but never
// given answers.
ObjectRef FakeHost::Ref(const std::string& object) {
    referenced_.insert(object);
    return std::make_unique<FakeObject>(*this, object);
}

// The reference is made when the reply runs, not when it is set up, so a reply never called holds
// nothing.
Reply FakeHost::RefTo(const std::string& object) {
    return [this, object](const Arguments&) -> Outcome<Value> { return Value(Ref(object)); };
}

automation::DoubleArraySlot FakeHost::NewArray() { return std::make_unique<FakeArray>(*this); }

Outcome<ObjectRef> FakeHost::Find(const std::string& class_name) {
    // Recorded before the outcome is known, so failed attempts count too. The class name is only
    // logged, not compared; tests check it through the record.
    requests_.push_back({RequestKind::Find, {}, class_name});
    if (running_.empty()) return find_failure_;
    return Ref(running_);
}

std::string FakeHost::MemberName(DispId member, const Arguments& arguments) const {
    // Ids given out by IdOf are tried first, then 0, then the host's declarations. An id found
    // nowhere appears as its number.
    for (const auto& [name, id] : named_ids_) {
        if (id == member) return name;
    }
    if (member == 0) return arguments.empty() ? kDefaultMember : "Item";
    const auto declared = MemberNames().find(member);
    return declared == MemberNames().end() ? std::to_string(member) : declared->second;
}

Outcome<Value> FakeHost::Invoke(const std::string& object, DispId member, CallKind kind,
                                const Arguments& arguments) {
    // The call is recorded before faults and replies are tried, so a failing call is logged as
    // well. The argument texts are taken now because a reply may overwrite the variables behind
    // them.
    Request& call = requests_.emplace_back(
        Request{RequestKind::Call, object, MemberName(member, arguments), kind});
    for (const Value& argument : arguments) call.arguments.push_back(ArgumentText(argument));

    Object& target = objects_[object];
    // Calls that end in a fault are counted too, so with a fault on call 1 only, a retry is call 2
    // and reaches the reply.
    const int call_number = ++target.calls[member];
    // Faults come before replies, so a test can break a member that already has an answer without
    // removing it.
    for (const Fault& fault : target.faults) {
        if (fault.member == member && fault.when(arguments, call_number)) return fault.failure;
    }
    const auto reply = target.replies.find(member);
    if (reply == target.replies.end()) return Failure{failure_numbers::kMemberNotFound, {}};
    return reply->second(arguments);
}

Outcome<DispId> FakeHost::MemberId(const std::string& object, const std::string& name) {
    requests_.push_back({RequestKind::Lookup, object, name});
    const DispId id = IdOf(name);
    // Only members with a reply set by name are found; one answered by its dispatch id alone is
    // unknown here. The name keeps its id even when the lookup fails, so an answer set later uses
    // the same one.
    if (objects_[object].replies.count(id) == 0) return Failure{failure_numbers::kUnknownName, {}};
    return id;
}

Outcome<ObjectRef> FakeHost::QueryInterface(const std::string& object, const InterfaceId& iid) {
    requests_.push_back({RequestKind::Query, object, InterfaceName(iid)});
    // Without a refusal every interface is granted, as a further counted reference to the same
    // object, so an object's members answer alike through all of them.
    for (const auto& [refused, failure] : objects_[object].refusals) {
        if (refused == iid) return failure;
    }
    return Ref(object);
}

std::vector<std::string> FakeHost::Log() const {
    std::vector<std::string> lines;
    for (const Request& request : requests_) lines.push_back(Line(request));
    return lines;
}

std::vector<std::string> FakeHost::LogOf(const std::set<std::string>& objects) const {
    // Each name is checked first, so a misspelt one fails the test instead of yielding an empty
    // log that looks like silence.
    for (const std::string& object : objects) ExpectKnown(object);
    std::vector<std::string> lines;
    for (const Request& request : requests_) {
        if (objects.count(request.object) != 0) lines.push_back(Line(request));
    }
    return lines;
}

void FakeHost::ExpectKnown(const std::string& object) const {
    // An object is known once it was configured, called, queried or handed out as a reference. The
    // failure is non-fatal, so the test runs on.
    if (objects_.count(object) == 0 && referenced_.count(object) == 0) {
        ADD_FAILURE() << "the fake host knows no object \"" << object << "\" to ask about";
    }
}

// An empty object or name matches every request of the kind. The result points into requests_, so
// it must be used before further requests are recorded, as both callers do.
std::vector<const Request*> FakeHost::Matching(RequestKind kind, const std::string& object,
                                               const std::string& name) const {
    if (!object.empty()) ExpectKnown(object);
    // Without this check, asking for a name the host doesn't declare would count 0, and a test
    // expecting no such call would pass for the wrong reason.
    if (!name.empty() && !Declared(kind, name)) {
        ADD_FAILURE() << "the host declares no \"" << name << "\" to ask for";
    }
    std::vector<const Request*> matching;
    for (const Request& request : requests_) {
        if (request.kind == kind && (object.empty() || request.object == object) &&
            (name.empty() || request.name == name)) {
            matching.push_back(&request);
        }
    }
    return matching;
}

int FakeHost::Count(RequestKind kind, const std::string& object, const std::string& name) const {
    return static_cast<int>(Matching(kind, object, name).size());
}

std::vector<std::vector<std::string>> FakeHost::CallArguments(const std::string& object,
                                                              const std::string& member) const {
    // One entry per matching call, in order; a call without arguments gives an empty entry, so the
    // positions still match the calls.
    std::vector<std::vector<std::string>> arguments;
    for (const Request* call : Matching(RequestKind::Call, object, member)) {
        arguments.push_back(call->arguments);
    }
    return arguments;
}

}  // namespace tolvane::unit
