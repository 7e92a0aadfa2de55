// A simulated host built from an inline scenario and reached through the real host link with
// the English wording, with ways to reach any object of its tree.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "edition/edition_profile.h"
#include "host/automation/failure_numbers.h"
#include "host/host_link.h"
#include "sim/simulated_host.h"
#include "sim/transcript.h"

namespace tolvane::sim::testing {

using automation::CallKind;
using automation::DispId;
using automation::DoubleArraySlot;
using automation::InterfaceId;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;
using host::Level;
namespace failure_numbers = automation::failure_numbers;

// The result of an outcome that must succeed; a test failure and a default value otherwise.
template <typename T>
T Must(Outcome<T> outcome) {
    if (!outcome) {
        ADD_FAILURE() << "failed: " << outcome.failure().description;
        return T();
    }
    return std::move(outcome).value();
}

struct SimRig {
    explicit SimRig(const nlohmann::json& host_json, RawAnswers raw = RawAnswers::Refused)
        : host(host_json, "test.json", transcript, raw),
          link(host.RunningObjects(), edition::EnglishProfile().AutomationWording) {}

    ObjectRef Application();
    ObjectRef Assembly();
    ObjectRef TopList();
    // The occurrence at a path of positions: "2" is top occurrence 2, "2/1" its first nested
    // occurrence, reached through the nested lists as the program reaches it.
    ObjectRef Occurrence(const std::string& path);
    ObjectRef DocumentAt(const std::string& path);
    ObjectRef ModelAt(const std::string& path);

    Transcript transcript;
    SimulatedHost host;
    host::HostLink link;
};

// The line the host description is refused with, or "accepted".
std::string RefusalOf(const nlohmann::json& host, RawAnswers raw = RawAnswers::Refused);

// One way a host may declare the members that hosts declare differently, as a scenario's
// "declarations" writes it.
struct Declarations {
    const char* item;                     // "method" or "property"
    const char* models;                   // "indexed" or "collection"
    const char* nested_as_top = "named";  // "named" or "default"

    // The host with these declarations.
    nlohmann::json On(nlohmann::json host) const;
};

void PrintTo(const Declarations& declarations, std::ostream* out);

// The four of Item and Models, the published one first, and the nested occurrence's member 0
// once.
const std::vector<Declarations>& EveryDeclaration();

// For parameterized tests: "MethodCollectionNamed", "PropertyIndexedNamed" and so on.
std::string DeclarationsName(const ::testing::TestParamInfo<Declarations>& info);

// The level of the occurrence at a path: top for one position, nested below.
host::Level LevelOf(const std::string& path);

// A value as "Type:content", so that tables can say what a call must give.
std::string Show(const Value& value);

// The caller's variables of the three property calls, in their parameter order.
struct PropertyArguments {
    std::array<std::int32_t, 2> integers{};
    std::array<double, 6> doubles{};
    std::array<DoubleArraySlot, 6> arrays;

    std::vector<Value> Stored();    // ReadStoredProperties: integer, 5 doubles, 6 arrays, double
    std::vector<Value> Computed();  // ComputeProperties: 5 doubles, 6 arrays, double, integer
    std::vector<Value> User();      // GetUserPhysicalProperties: 3 doubles, 6 arrays

private:
    // The first doubles, then the six arrays.
    void AddDoublesAndArrays(std::vector<Value>& list, int first_doubles);
};

}  // namespace tolvane::sim::testing
