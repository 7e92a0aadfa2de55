// The simulated host as the program meets it: the running-object lookup that finds its
// application, and the counts a run is judged by.
#include "sim/simulated_host.h"

#include <utility>

#include "sim/host_declarations.h"
#include "sim/host_failures.h"
#include "sim/host_objects.h"
#include "sim/host_state.h"

namespace tolvane::sim {

using automation::Failure;
using automation::ObjectRef;
using automation::Outcome;

namespace {

// Finds the application under the host's class name; faults on AttachHost come first, so a
// scenario can make even a running host unreachable.
class HostRunningObjects final : public automation::RunningObjects {
public:
    explicit HostRunningObjects(std::shared_ptr<HostState> state) : state_(std::move(state)) {}

    Outcome<ObjectRef> Find(const std::string& class_name) override {
        if (class_name != kHostClassName) {
            return Failure{host_failures::kInvalidClassName, {}};
        }
        const auto target = [] { return kApplicationTarget; };
        if (const FaultEffect* fault =
                state_->Answer(Operation::AttachHost, target, std::nullopt)) {
            if (const auto* failure = std::get_if<Failure>(fault)) return *failure;
            return ObjectRef();  // the only result the scenario reader lets AttachHost have
        }
        if (!state_->model.running) return Failure{host_failures::kNotRunning, {}};
        return NewApplication(state_);
    }

private:
    std::shared_ptr<HostState> state_;
};

}  // namespace

struct SimulatedHost::State {
    State(const nlohmann::json& scenario_host, const std::string& source, Transcript& transcript,
          RawAnswers raw_answers)
        : host(std::make_shared<HostState>(ReadHostModel(scenario_host, source, raw_answers),
                                           transcript)),
          running_objects(host) {}

    std::shared_ptr<HostState> host;  // shared with every object and array handed out
    HostRunningObjects running_objects;
};

SimulatedHost::SimulatedHost(const nlohmann::json& host, const std::string& source,
                             Transcript& transcript, RawAnswers raw_answers)
    : state_(std::make_unique<State>(host, source, transcript, raw_answers)) {}

SimulatedHost::~SimulatedHost() = default;

automation::RunningObjects& SimulatedHost::RunningObjects() { return state_->running_objects; }

std::size_t SimulatedHost::HeldReferences() const { return state_->host->held; }

const std::vector<std::string>& SimulatedHost::CallViolations() const {
    return state_->host->violations;
}

const HostDeclarations& SimulatedHost::Declarations() const { return state_->host->declarations; }

void SimulatedHost::RecordCalls() { state_->host->records_calls = true; }

const std::vector<HostCall>& SimulatedHost::Calls() const { return state_->host->calls; }

const std::vector<Computation>& SimulatedHost::Computations() const {
    return state_->host->computations;
}

const RawAnswer* SimulatedHost::TakeRawAnswer() {
    return std::exchange(state_->host->raw_answer, nullptr);
}

}  // namespace tolvane::sim
