// Documents, their collections of models and their models: kind, name, the first model, the
// physical property readings and the computation that stores a density with the document.
#include <utility>

#include "sim/host_objects.h"
#include "sim/simulated_array.h"

namespace tolvane::sim {

namespace {

// The common ground of a document, its models and their collection: each stands for one
// document of the scenario.
class DocumentPart : public HostObject {
protected:
    DocumentPart(std::shared_ptr<HostState> state, std::size_t document)
        : HostObject(std::move(state)), document_(document) {}

    DocumentSpec& Entry() const { return State().model.documents[document_]; }
    std::size_t DocumentIndex() const { return document_; }

    // The document's first model, which only a document with models has.
    Outcome<Value> FirstModel() const {
        if (Entry().models == 0) {
            return HostRefusal(host_failures::kRefused, "The document has no models.");
        }
        return Value(NewModel(SharedState(), DocumentIndex()));
    }

private:
    std::string Target() const override { return Entry().key; }

    std::size_t document_;
};

class Document final : public DocumentPart {
public:
    Document(std::shared_ptr<HostState> state, std::size_t document)
        : DocumentPart(std::move(state), document) {}

private:
    HostInterface Interface() const override {
        return EqualsNumber(Entry().kind, 3) ? HostInterface::AssemblyDocument
                                             : HostInterface::Document;
    }
    std::string Description() const override { return "document " + Quoted(Entry().key); }
    ObjectRef NewReference() const override { return std::make_unique<Document>(*this); }

    Outcome<Value> Perform(Operation operation, const std::vector<Value>& arguments) override {
        if (operation == Operation::DocumentKind) return ToValue(Entry().kind);
        if (operation == Operation::DocumentName) return Value(Entry().name);
        if (operation == Operation::FirstModel) return FirstModel();
        if (operation == Operation::ModelCollection) {
            return Value(NewModelCollection(SharedState(), DocumentIndex()));
        }
        if (operation == Operation::GetUserPhysicalProperties) {
            if (!Entry().user_defined) {
                return HostRefusal(host_failures::kRefused,
                                   "The document has no user-defined physical properties.");
            }
            FillOutputs(SharedState(), arguments);
            return Value();
        }
        if (operation == Operation::TopList) {
            return Value(NewList(SharedState(), Level::Top, DocumentIndex(), OccurrencePath()));
        }
        return NotPerformed();
    }
};

// The collection a host that declares `Models` as a collection gives; its default member is
// the item.
class ModelCollection final : public DocumentPart {
public:
    ModelCollection(std::shared_ptr<HostState> state, std::size_t document)
        : DocumentPart(std::move(state), document) {}

private:
    HostInterface Interface() const override { return HostInterface::Models; }
    std::string Description() const override {
        return "the models of document " + Quoted(Entry().key);
    }
    ObjectRef NewReference() const override { return std::make_unique<ModelCollection>(*this); }

    Outcome<Value> Perform(Operation operation, const std::vector<Value>&) override {
        if (operation == Operation::FirstModel) return FirstModel();
        return NotPerformed();
    }
};

class Model final : public DocumentPart {
public:
    Model(std::shared_ptr<HostState> state, std::size_t document)
        : DocumentPart(std::move(state), document) {}

private:
    // Where the density stands in each call's arguments.
    static constexpr std::size_t kStoredDensity = 1;
    static constexpr std::size_t kComputeDensity = 0;

    HostInterface Interface() const override { return HostInterface::Model; }
    std::string Description() const override {
        return "the model of document " + Quoted(Entry().key);
    }
    ObjectRef NewReference() const override { return std::make_unique<Model>(*this); }

    Outcome<Value> Perform(Operation operation, const std::vector<Value>& arguments) override {
        if (operation == Operation::ReadStoredProperties) {
            FillOutputs(SharedState(), arguments);
            *arguments[kStoredDensity].as<double*>() = Entry().density;
            return Value();
        }
        if (operation == Operation::ComputeProperties) {
            // A document computed once reports computed properties from then on. The density
            // comes by value: nothing goes back to the caller's variable.
            const double density = arguments[kComputeDensity].as<double>();
            State().computations.push_back(
                {Entry().key, Entry().kind, Entry().density, Entry().user_defined, density});
            Entry().density = density;
            State().transcript.Compute(Entry().key, density);
            FillOutputs(SharedState(), arguments);
            return Value();
        }
        return NotPerformed();
    }
};

}  // namespace

ObjectRef NewDocument(const std::shared_ptr<HostState>& state, std::size_t document) {
    return std::make_unique<Document>(state, document);
}

ObjectRef NewModelCollection(const std::shared_ptr<HostState>& state, std::size_t document) {
    return std::make_unique<ModelCollection>(state, document);
}

ObjectRef NewModel(const std::shared_ptr<HostState>& state, std::size_t document) {
    return std::make_unique<Model>(state, document);
}

}  // namespace tolvane::sim
