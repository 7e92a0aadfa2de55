// A host that behaves as the real one where the program relies on it, built from a scenario:
// documents, occurrence lists at every depth, physical properties, injected faults. It checks
// every call it receives and counts the references and arrays the program holds.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/automation/value.h"
#include "sim/host_declarations.h"
#include "sim/host_model.h"
#include "sim/host_record.h"
#include "sim/raw_answer.h"
#include "sim/transcript.h"

namespace tolvane::sim {

class SimulatedHost {
public:
    // Throws ScenarioError (naming `source`) for an unknown document or operation, and for a
    // raw answer unless it is served.
    SimulatedHost(const nlohmann::json& host, const std::string& source, Transcript& transcript,
                  RawAnswers raw_answers = RawAnswers::Refused);
    ~SimulatedHost();
    SimulatedHost(const SimulatedHost&) = delete;
    SimulatedHost& operator=(const SimulatedHost&) = delete;

    // Finds the application under the host's class name, when the scenario has it running.
    automation::RunningObjects& RunningObjects();

    // Object references and host arrays handed out and not yet released.
    std::size_t HeldReferences() const;
    // One line for every call outside the members' contracts: an unknown member, flags that
    // ask for neither a method call nor a property get, arguments of the wrong types.
    const std::vector<std::string>& CallViolations() const;
    // The host's interfaces as declared for this scenario.
    const HostDeclarations& Declarations() const;

    // From now on every call that reaches a member is entered in Calls().
    void RecordCalls();
    const std::vector<HostCall>& Calls() const;
    // One for every computation the host accepted, in order.
    const std::vector<Computation>& Computations() const;

    // The raw answer that caught the call just made, once: the serving side gives it in place
    // of the call's own outcome. Nothing when no raw answer caught it.
    const RawAnswer* TakeRawAnswer();

private:
    struct State;
    // Owned here alone; only the host's state within it is shared, with every object and array
    // handed out, which may outlive this.
    std::unique_ptr<State> state_;
};

}  // namespace tolvane::sim
