// The lists' enumerator, as `For Each` walks it: the items in index order, as many as asked
// for or as are left, moved past, started again and cloned part-way, and an item's fault
// stopping `Next` there with the items before it given.
#include "sim/list_enumerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "sim/host_object.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

constexpr DispId kNewEnum = -4;
constexpr DispId kTopItemDocument = 38;
constexpr DispId kName = 18;

const nlohmann::json kDocuments = R"({
  "Top.asm": {"kind": 3, "occurrences": [
    {"document": "A.par"}, {"document": "B.par"}, {"document": "Empty.asm"}]},
  "Empty.asm": {"kind": 3},
  "A.par": {"kind": 1},
  "B.par": {"kind": 1}
})"_json;

SimRig RigWithFaults(const char* faults) {
    return SimRig({{"active", "Top.asm"},
                   {"documents", kDocuments},
                   {"faults", nlohmann::json::parse(faults)}});
}

// The enumerator of a list, asked for with the flags VBScript sends.
std::unique_ptr<ListEnumerator> EnumeratorOf(const ObjectRef& list) {
    Value result = Must(list->Invoke(kNewEnum, CallKind::MethodOrPropertyGet, {}));
    if (!result.holds<ObjectRef>()) return nullptr;
    auto& object = result.as<ObjectRef>();
    if (!dynamic_cast<ListEnumerator*>(object.get())) return nullptr;
    return std::unique_ptr<ListEnumerator>(static_cast<ListEnumerator*>(object.release()));
}

std::string DocumentNameOf(const Value& item) {
    const ObjectRef& occurrence = item.as<ObjectRef>();
    Value document = Must(occurrence->Invoke(kTopItemDocument, CallKind::PropertyGet, {}));
    return Must(document.as<ObjectRef>()->Invoke(kName, CallKind::PropertyGet, {}))
        .as<std::string>();
}

// What one Next gave: "A.par B.par", and "!" with the failure's number where it stopped.
std::string Shown(const EnumeratedItems& given) {
    std::ostringstream shown;
    for (const Value& item : given.items) {
        shown << (shown.tellp() > 0 ? " " : "") << DocumentNameOf(item);
    }
    if (given.failure)
        shown << (shown.tellp() > 0 ? " " : "") << "!" << std::hex << given.failure->number;
    return shown.str();
}

TEST(ListEnumerator, GivesTheItemsInIndexOrderAsNextSkipResetAndCloneMoveIt) {
    struct Case {
        const char* what;
        const char* faults;
        std::function<std::string(ListEnumerator&)> walk;
        const char* given;
    };
    // Each step's answer in turn, " | " between them.
    const auto steps = [](const std::vector<std::function<std::string(ListEnumerator&)>>& each) {
        return [each](ListEnumerator& e) {
            std::string shown;
            for (const auto& step : each) shown += (shown.empty() ? "" : " | ") + step(e);
            return shown;
        };
    };
    const auto next = [](std::uint32_t count) {
        return [count](ListEnumerator& e) { return Shown(e.Next(count)); };
    };
    const auto skip = [](std::uint32_t count) {
        return [count](ListEnumerator& e) { return std::string(e.Skip(count) ? "S" : "F"); };
    };
    const auto reset = [](ListEnumerator& e) {
        e.Reset();
        return std::string("reset");
    };
    // The clone's own walk, then the original's.
    const auto clone_then = [](std::uint32_t count) {
        return [count](ListEnumerator& e) {
            const auto clone = e.Clone();
            const std::string cloned = Shown(clone->Next(count));
            return cloned + " | " + Shown(e.Next(count));
        };
    };
    const char* const kItemFault = R"([{"operation": "ListItem", "target": "", "index": 2,
        "times": 1, "error": {"number": -2147352567, "description": "Busy."}}])";
    const Case cases[] = {
        {"Next of 1", "[]", steps({next(1), next(1)}), "A.par | B.par"},
        {"Next of more than there are", "[]", steps({next(2), next(5), next(1)}),
         "A.par B.par | Empty.asm | "},
        {"Skip past the end", "[]", steps({skip(2), skip(2), next(1)}), "S | F | "},
        {"Reset", "[]", steps({next(3), reset, next(1)}), "A.par B.par Empty.asm | reset | A.par"},
        {"Clone part-way", "[]", steps({next(1), clone_then(5)}),
         "A.par | B.par Empty.asm | B.par Empty.asm"},
        {"a ListItem fault on the second item", kItemFault, steps({next(3), next(3)}),
         "A.par !80020009 | B.par Empty.asm"},
        {"the size the list had, not Count's", R"([{"operation": "ListCount", "returns": 1}])",
         steps({next(5), reset, next(5)}), "A.par B.par Empty.asm | reset | A.par B.par Empty.asm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimRig rig = RigWithFaults(c.faults);
        {
            const auto enumerator = EnumeratorOf(rig.TopList());
            ASSERT_TRUE(enumerator);
            EXPECT_EQ(c.walk(*enumerator), c.given);
        }
        EXPECT_EQ(rig.host.HeldReferences(), 0u);
        EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
    }
}

TEST(ListEnumerator, OfAnEmptyListGivesNothing) {
    SimRig rig = RigWithFaults("[]");
    const ObjectRef nested = Must(rig.link.NestedList(rig.Occurrence("3"), Level::Top));
    const auto enumerator = EnumeratorOf(nested);
    ASSERT_TRUE(enumerator);
    const EnumeratedItems given = enumerator->Next(1);
    EXPECT_TRUE(given.items.empty());
    EXPECT_FALSE(given.failure);
    EXPECT_FALSE(enumerator->Skip(1));
}

// A fault on the enumerator itself, for a macro whose For Each cannot start: an error is the
// host's report, a value given in its place is handed over as it is, and another list's
// enumerator is not caught.
TEST(ListEnumerator, AFaultOnItCatchesTheListsCallForIt) {
    const struct {
        const char* what;
        const char* faults;
        const char* shown;  // of the top list's _NewEnum
    } cases[] = {
        {"an error",
         R"([{"operation": "ListEnumerator", "target": "", "error": {"number": -2147467259, "description": "The list is being rebuilt."}}])",
         "failure 80004005: The list is being rebuilt."},
        {"a value in its place", R"([{"operation": "ListEnumerator", "target": "", "returns": 7}])",
         "Int32:7"},
        {"another list's", R"([{"operation": "ListEnumerator", "target": "3", "returns": 7}])",
         "an enumerator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimRig rig = RigWithFaults(c.faults);
        {
            const auto result = rig.TopList()->Invoke(kNewEnum, CallKind::MethodOrPropertyGet, {});
            std::ostringstream shown;
            if (!result) {
                shown << "failure " << std::hex
                      << static_cast<std::uint32_t>(result.failure().number) << ": "
                      << result.failure().description;
            } else if (result.value().holds<ObjectRef>() &&
                       dynamic_cast<ListEnumerator*>(result.value().as<ObjectRef>().get())) {
                shown << "an enumerator";
            } else if (result.value().holds<std::int32_t>()) {
                shown << "Int32:" << result.value().as<std::int32_t>();
            }
            EXPECT_EQ(shown.str(), c.shown);
        }
        EXPECT_EQ(rig.host.HeldReferences(), 0u);
        EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
    }
}

// A raw answer would wait for the serving side to give it with the next call, which is not the
// item's: the item comes empty and the answer is gone.
TEST(ListEnumerator, GivesAnItemThatARawAnswerCaughtEmptyAndKeepsNoRawAnswer) {
    SimRig rig({{"active", "Top.asm"},
                {"documents", kDocuments},
                {"faults", R"([{"operation": "ListItem", "index": 2,
                               "raw": {"result": {"vt": "I4", "value": 7}}}])"_json}},
               RawAnswers::Served);
    const auto enumerator = EnumeratorOf(rig.TopList());
    ASSERT_TRUE(enumerator);
    const EnumeratedItems given = enumerator->Next(3);
    ASSERT_EQ(given.items.size(), 3u);
    EXPECT_TRUE(given.items[1].empty());
    EXPECT_EQ(rig.host.TakeRawAnswer(), nullptr);
}

// An enumerator or an item the caller keeps is a reference held, as any object of the host's.
TEST(ListEnumerator, ItAndEachItemItGivesAreHeldUntilReleased) {
    SimRig rig = RigWithFaults("[]");
    const auto enumerator = EnumeratorOf(rig.TopList());
    ASSERT_TRUE(enumerator);
    const std::size_t with_enumerator = rig.host.HeldReferences();
    EnumeratedItems given = enumerator->Next(2);
    EXPECT_EQ(rig.host.HeldReferences(), with_enumerator + 2);
    const auto clone = enumerator->Clone();
    EXPECT_GT(rig.host.HeldReferences(), with_enumerator + 2);
    EXPECT_TRUE(Must(enumerator->QueryInterface(kEnumVariantInterface)));
    EXPECT_FALSE(enumerator->QueryInterface(kDispatchInterface));
}

}  // namespace
}  // namespace tolvane::sim::testing
