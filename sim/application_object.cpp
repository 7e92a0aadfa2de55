// The application: the kind of the active document and the active document itself.
#include <utility>

#include "sim/host_objects.h"

namespace tolvane::sim {

namespace {

// Answers for whichever document is active at the time of the call, as it reads the shared state
// afresh and keeps no document of its own.
class Application final : public HostObject {
public:
    explicit Application(std::shared_ptr<HostState> state) : HostObject(std::move(state)) {}

private:
    HostInterface Interface() const override { return HostInterface::Application; }
    std::string Target() const override { return kApplicationTarget; }
    std::string Description() const override { return "the application"; }
    ObjectRef NewReference() const override { return std::make_unique<Application>(*this); }

    Outcome<Value> Perform(Operation operation, const std::vector<Value>&) override {
        const auto& active = State().model.active;
        // Tested before the operation is looked at, so without an active document even an
        // operation this object does not perform gets this refusal. It also guards both uses of
        // *active below.
        if (!active) return HostRefusal(host_failures::kRefused, "No document is active.");
        if (operation == Operation::ActiveKind) {
            return ToValue(State().model.documents[*active].kind);
        }
        if (operation == Operation::ActiveAssembly) {
            // The new object is given the shared state and the active document's key.
            return Value(NewDocument(SharedState(), *active));
        }
        return NotPerformed();
    }
};

}  // namespace

ObjectRef NewApplication(const std::shared_ptr<HostState>& state) {
    return std::make_unique<Application>(state);
}

}  // namespace tolvane::sim
