// The fake host's objects, references and call log.
#include "tests/fakes/fake_host.h"

#include <algorithm>
#include <sstream>

#include "host/automation/failure.h"
#include "host/host_members.h"
#include "host/interface_ids.h"

namespace tolvane::unit {

namespace failure_numbers = automation::failure_numbers;

namespace {

// Member ids for names start far above the host's own dispatch ids.
constexpr DispId kFirstNamedId = 0x10000;

// Every call is logged as "call"; one sent with only one of the two dispatch flags would be
// refused by a host that declared the member the other way, and shows as such.
const char* KindText(CallKind kind) {
    // A kind outside these three cases falls out of the switch and is logged as "?".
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

// The host's names for the members the program calls by dispatch id, which the log shows in
// place of the numbers, so that an id corrected in the program changes no test's log. Member 0
// is a collection's `Item` when it is given an index, and otherwise the object's default member,
// whatever that is on the object.
std::string HostMemberName(DispId member, bool indexed) {
    namespace members = host::members;
    // Searched from the top, so the first entry with a matching id gives the name. Several ids
    // share one name on purpose: the lists of the top level and of nested levels read alike in the
    // log, and the object's name at the start of the line tells them apart.
    static const std::pair<DispId, const char*> names[] = {
        {members::kActiveKind, "ActiveDocumentType"},
        {members::kActiveAssembly, "ActiveDocument"},
        {members::kTopList, "Occurrences"},
        {members::kTopOccurrenceNestedList, "SubOccurrences"},
        {members::kNestedOccurrenceNestedList, "SubOccurrences"},
        {members::kTopListCount, "Count"},
        {members::kNestedListCount, "Count"},
        {members::kTopItemDocument, "OccurrenceDocument"},
        {members::kNestedItemDocument, "SubOccurrenceDocument"},
        {members::kTopItemHasChildren, "Subassembly"},
        {members::kNestedItemHasChildren, "Subassembly"},
        {members::kReadStoredProperties, "GetPhysicalProperties"},
        {members::kComputeProperties, "ComputePhysicalProperties"},
    };
    // Settled before the table because this one id has two names: a call with an argument reads
    // "Item", one without reads "DISPID_VALUE".
    if (member == members::kListItem) return indexed ? "Item" : "DISPID_VALUE";
    for (const auto& [id, name] : names) {
        if (id == member) return name;
    }
    // An id without a name here still shows in the log, as its decimal number.
    return std::to_string(member);
}

// Integers show their width as well as their value, so a log line tells an index sent as Int16 2
// from one sent as Int32 2. Other arguments show their type alone.
std::string ArgumentText(const Value& argument) {
    switch (argument.type()) {
        case VarType::Int16:
            return "Int16 " + std::to_string(argument.as<std::int16_t>());
        case VarType::Int32:
            return "Int32 " + std::to_string(argument.as<std::int32_t>());
        default:
            return automation::TypeName(argument.type());
    }
}

}  // namespace

std::string InterfaceName(const InterfaceId& iid) {
    namespace ids = host::interface_ids;
    const std::pair<const InterfaceId&, const char*> names[] = {
        {ids::kApplication, "Application"},
        {ids::kAssemblyDocument, "AssemblyDocument"},
        {ids::kOccurrences, "Occurrences"},
        {ids::kOccurrence, "Occurrence"},
        {ids::kSubOccurrences, "SubOccurrences"},
        {ids::kSubOccurrence, "SubOccurrence"},
        {ids::kModel, "Model"},
    };
    for (const auto& [id, name] : names) {
        if (id == iid) return name;
    }
    return iid.ToString();
}

// Walks the arguments from `first` and stops at the first by-reference one that is not zero or
// that repeats an address. Arguments of other types are skipped, so a list without any
// by-reference argument gives true; a test that needs such arguments must check for them itself.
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
            // An array slot counts as zero when it is empty.
            zero = !*argument.as<automation::DoubleArraySlot*>();
        } else {
            continue;
        }
        // `insert` reports false for an address already in the set. Two `double*` arguments to the
        // same variable holding 0 therefore fail at the second, although both read as zero.
        if (!zero || !variables.insert(variable).second) return false;
    }
    return true;
}

Selector Always() {
    return [](const Arguments&, int) { return true; };
}

Selector OnCall(int call_number) {
    // The number compared is the one FakeHost::Invoke counts for each object and member. Failed
    // calls are counted too, so after a failure on call 1 the next attempt is call 2.
    return [call_number](const Arguments&, int number) { return number == call_number; };
}

Selector AtIndex(std::int16_t index) {
    return [index](const Arguments& arguments, int) {
        // The size and the type are tested before the value is read. An index passed as Int32 2
        // does not match AtIndex(2).
        return !arguments.empty() && arguments[0].holds<std::int16_t>() &&
               arguments[0].as<std::int16_t>() == index;
    };
}

Reply GivesEmptyReference() {
    // The call succeeds with a value of object type that refers to nothing, unlike GivesNothing,
    // whose value is empty.
    return [](const Arguments&) -> Outcome<Value> { return Value(ObjectRef{}); };
}

Reply GivesNothing() {
    return [](const Arguments&) -> Outcome<Value> { return Value(); };
}

Reply Fails(Failure failure) {
    // The failure is kept in the reply, which can therefore give it on every call. As a scripted
    // reply it also makes the member known to FakeHost::MemberId, which a fault added by Fail does
    // not.
    return [failure = std::move(failure)](const Arguments&) -> Outcome<Value> { return failure; };
}

// A reference to one of the fake's objects; its destruction is the release.
class FakeHost::FakeObject : public automation::Object {
public:
    // Counts references, not objects: two references to "T1" add two to the count.
    FakeObject(FakeHost& host, std::string name) : host_(host), name_(std::move(name)) {
        ++host_.held_references_;
    }
    // Writes to the host, so the host must outlive every reference it handed out.
    ~FakeObject() override {
        --host_.held_references_;
        host_.releases_.push_back(name_);
    }

    // The reference carries only the object's name. All references with the same name therefore
    // share its replies, faults and call counts.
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
    explicit FakeArray(FakeHost& host) : host_(host) { ++host_.held_arrays_; }
    ~FakeArray() override { --host_.held_arrays_; }
    // Fixed at three; the class keeps no elements.
    std::size_t size() const override { return 3; }

private:
    FakeHost& host_;
};

DispId FakeHost::IdOf(const std::string& member_name) {
    // The candidate id is worked out from the number of names known before the insertion: the
    // first name gets 0x10000, the second 0x10001. For a name already present `emplace` changes
    // nothing, and the stored id is returned instead of the candidate.
    const auto [at, added] =
        named_ids_.emplace(member_name, kFirstNamedId + static_cast<DispId>(named_ids_.size()));
    return at->second;
}

void FakeHost::Answer(const std::string& object, DispId member, Reply reply) {
    // The object comes into being at its first mention. Scripting the same member again replaces
    // the earlier reply.
    objects_[object].replies[member] = std::move(reply);
}

void FakeHost::Answer(const std::string& object, const std::string& member_name, Reply reply) {
    Answer(object, IdOf(member_name), std::move(reply));
}

void FakeHost::Fail(const std::string& object, DispId member, Failure failure, Selector when) {
    // Faults add up instead of replacing each other. Invoke takes the first that matches, so an
    // earlier fault hides a later one for the same call.
    objects_[object].faults.push_back({member, std::move(failure), std::move(when)});
}

void FakeHost::Fail(const std::string& object, const std::string& member_name, Failure failure,
                    Selector when) {
    Fail(object, IdOf(member_name), std::move(failure), std::move(when));
}

void FakeHost::Refuse(const std::string& object, const InterfaceId& iid, Failure failure) {
    // A refusal has no selector: it holds for each query of that interface on the object.
    objects_[object].refusals.emplace_back(iid, std::move(failure));
}

ObjectRef FakeHost::Ref(const std::string& object) {
    return std::make_unique<FakeObject>(*this, object);
}

Reply FakeHost::RefTo(const std::string& object) {
    // The reference is made when the call is answered, not when it is scripted, so scripting alone
    // holds nothing and each call adds one held reference. The reply keeps a pointer to this host
    // and must not be called after the host is gone.
    return [this, object](const Arguments&) -> Outcome<Value> { return Value(Ref(object)); };
}

automation::DoubleArraySlot FakeHost::NewArray() { return std::make_unique<FakeArray>(*this); }

Outcome<ObjectRef> FakeHost::Find(const std::string& class_name) {
    log_.push_back("find " + class_name);
    // The class name is logged but not compared with anything. The failure is given only while no
    // running object is set, so a name set by Run takes precedence over FailFind.
    if (running_.empty()) return find_failure_;
    return Ref(running_);
}

std::string FakeHost::MemberText(DispId member, const Arguments& arguments) const {
    // Ids handed out by IdOf are looked up first, by value, since the map is keyed by name. What
    // is not found there is taken as one of the host's own dispatch ids.
    for (const auto& [name, id] : named_ids_) {
        if (id == member) return name;
    }
    return HostMemberName(member, !arguments.empty());
}

Outcome<Value> FakeHost::Invoke(const std::string& object, DispId member, CallKind kind,
                                const Arguments& arguments) {
    std::ostringstream line;
    line << object << ' ' << KindText(kind) << ' ' << MemberText(member, arguments);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The first argument opens the parenthesis and the others follow a comma, as in "(Int16 2,
        // Int32 5)"; a call without arguments has no parentheses.
        line << (i == 0 ? " (" : ", ") << ArgumentText(arguments[i]);
    }
    if (!arguments.empty()) line << ")";
    // Logged before any fault or reply is looked at, so failed calls and calls of missing members
    // appear too.
    log_.push_back(line.str());

    Object& target = objects_[object];
    // Counted before the faults are tried, so the first call has number 1. With a fault on
    // OnCall(2), call 1 gets the reply, call 2 the failure and call 3 the reply again.
    const int call_number = ++target.calls[member];
    for (const Fault& fault : target.faults) {
        // Faults come before replies, so a fault takes effect even on a member that has no
        // scripted reply.
        if (fault.member == member && fault.when(arguments, call_number)) return fault.failure;
    }
    const auto reply = target.replies.find(member);
    if (reply == target.replies.end()) return Failure{failure_numbers::kMemberNotFound, {}};
    return reply->second(arguments);
}

Outcome<DispId> FakeHost::MemberId(const std::string& object, const std::string& name) {
    log_.push_back(object + " id " + name);
    // Even an unknown name is given an id here, and a later Answer for that name uses the same
    // one. Whether the name is known depends on the object's replies alone.
    const DispId id = IdOf(name);
    if (objects_[object].replies.count(id) == 0) return Failure{failure_numbers::kUnknownName, {}};
    return id;
}

Outcome<ObjectRef> FakeHost::QueryInterface(const std::string& object, const InterfaceId& iid) {
    log_.push_back(object + " as " + InterfaceName(iid));
    for (const auto& [refused, failure] : objects_[object].refusals) {
        if (refused == iid) return failure;
    }
    // An interface that was not refused is granted, whatever it is, as a further reference to the
    // same object, which is counted and released on its own.
    return Ref(object);
}

std::vector<std::string> FakeHost::LogOf(const std::set<std::string>& objects) const {
    std::vector<std::string> lines;
    for (const std::string& line : log_) {
        // The text before the first space is taken as the object's name, so a name containing a
        // space would not match. The lines that Find writes belong to the name "find".
        if (objects.count(line.substr(0, line.find(' '))) != 0) lines.push_back(line);
    }
    return lines;
}

int FakeHost::CountOf(const std::string& line) const {
    // Compares whole lines; part of a line does not count.
    return static_cast<int>(std::count(log_.begin(), log_.end(), line));
}

}  // namespace tolvane::unit
