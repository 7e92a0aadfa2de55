// Documents and their models: kind, name, the first model, the physical property readings and
// the computation that stores a density with the document.
#include <utility>

#include "sim/host_objects.h"
#include "sim/simulated_array.h"

namespace tolvane::sim {

namespace {

constexpr VarType kIntRef = VarType::Int32Ref;
constexpr VarType kDoubleRef = VarType::DoubleRef;
constexpr VarType kArrayRef = VarType::DoubleArrayRef;

// The dispatch ids the host gives the members that the program calls by name.
constexpr automation::DispId kTypeId = 1;
constexpr automation::DispId kNameId = 2;
constexpr automation::DispId kModelsId = 3;
constexpr automation::DispId kUserPropertiesId = 4;

// The common ground of a document and its models: both stand for one document of the scenario.
class DocumentPart : public HostObject {
protected:
    DocumentPart(std::shared_ptr<HostState> state, std::size_t document)
        : HostObject(std::move(state)), document_(document) {}

    DocumentSpec& entry() const { return state().model.documents[document_]; }
    std::size_t document() const { return document_; }

private:
    const std::string& Target() const override { return entry().key; }

    std::size_t document_;
};

class Document final : public DocumentPart {
public:
    Document(std::shared_ptr<HostState> state, std::size_t document)
        : DocumentPart(std::move(state), document) {}

    bool Answers(const InterfaceId& iid) const override {
        return IsAssembly() && iid == interface_ids::kAssemblyDocument;
    }

private:
    bool IsAssembly() const { return EqualsNumber(entry().kind, 3); }

    const std::vector<Member>& Members() const override {
        static const std::vector<Member> kDocumentMembers{
            {kTypeId, Operation::DocumentKind, CallKind::PropertyGet, {}, members::kDocumentKind},
            {kNameId, Operation::DocumentName, CallKind::PropertyGet, {}, members::kDocumentName},
            {kModelsId,
             Operation::FirstModel,
             CallKind::PropertyGet,
             {VarType::Int16},
             members::kModels,
             std::int16_t{1}},
            {kUserPropertiesId,
             Operation::GetUserPhysicalProperties,
             CallKind::Method,
             {kDoubleRef, kDoubleRef, kDoubleRef, kArrayRef, kArrayRef, kArrayRef, kArrayRef,
              kArrayRef, kArrayRef},
             members::kGetUserPhysicalProperties},
        };
        static const std::vector<Member> kAssemblyMembers = [] {
            std::vector<Member> assembly = kDocumentMembers;
            assembly.push_back({members::kTopList, Operation::TopList, CallKind::PropertyGet, {}});
            return assembly;
        }();
        return IsAssembly() ? kAssemblyMembers : kDocumentMembers;
    }
    std::string Description() const override { return "document " + Quoted(entry().key); }
    ObjectRef NewReference() const override { return std::make_unique<Document>(*this); }

    Outcome<Value> Perform(Operation operation, const std::vector<Value>& arguments) override {
        switch (operation) {
            case Operation::DocumentKind:
                return ToValue(entry().kind);
            case Operation::DocumentName:
                return Value(entry().name);
            case Operation::FirstModel:
                if (entry().models == 0) {
                    return Failure{host_failures::kRefused, "The document has no models."};
                }
                return Value(NewModel(shared_state(), document()));
            case Operation::GetUserPhysicalProperties:
                if (!entry().user_defined) {
                    return Failure{host_failures::kRefused,
                                   "The document has no user-defined physical properties."};
                }
                FillOutputs(shared_state(), arguments);
                return Value();
            default:  // TopList, which only assemblies have
                return Value(NewList(shared_state(), Level::Top, document(), ""));
        }
    }
};

class Model final : public DocumentPart {
public:
    Model(std::shared_ptr<HostState> state, std::size_t document)
        : DocumentPart(std::move(state), document) {}

    bool Answers(const InterfaceId& iid) const override { return iid == interface_ids::kModel; }

private:
    // Where the density stands in each call's arguments.
    static constexpr std::size_t kStoredDensity = 1;
    static constexpr std::size_t kComputeDensity = 0;

    const std::vector<Member>& Members() const override {
        static const std::vector<Member> kMembers{
            {members::kReadStoredProperties,
             Operation::ReadStoredProperties,
             CallKind::Method,
             {kIntRef, kDoubleRef, kDoubleRef, kDoubleRef, kDoubleRef, kDoubleRef, kArrayRef,
              kArrayRef, kArrayRef, kArrayRef, kArrayRef, kArrayRef, kDoubleRef}},
            {members::kComputeProperties,
             Operation::ComputeProperties,
             CallKind::Method,
             {kDoubleRef, kDoubleRef, kDoubleRef, kDoubleRef, kDoubleRef, kArrayRef, kArrayRef,
              kArrayRef, kArrayRef, kArrayRef, kArrayRef, kDoubleRef, kIntRef}},
        };
        return kMembers;
    }
    std::string Description() const override {
        return "the model of document " + Quoted(entry().key);
    }
    ObjectRef NewReference() const override { return std::make_unique<Model>(*this); }

    Outcome<Value> Perform(Operation operation, const std::vector<Value>& arguments) override {
        if (operation == Operation::ReadStoredProperties) {
            FillOutputs(shared_state(), arguments);
            *arguments[kStoredDensity].as<double*>() = entry().density;
            return Value();
        }
        // A document computed once reports computed properties from then on.
        const double density = *arguments[kComputeDensity].as<double*>();
        entry().density = density;
        state().transcript.Compute(entry().key, density);
        FillOutputs(shared_state(), arguments);
        *arguments[kComputeDensity].as<double*>() = density;
        return Value();
    }
};

}  // namespace

ObjectRef NewDocument(const std::shared_ptr<HostState>& state, std::size_t document) {
    return std::make_unique<Document>(state, document);
}

ObjectRef NewModel(const std::shared_ptr<HostState>& state, std::size_t document) {
    return std::make_unique<Model>(state, document);
}

}  // namespace tolvane::sim
