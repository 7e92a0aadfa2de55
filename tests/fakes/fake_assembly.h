// Builds a running host with an active assembly in the fake host: the application, the
// assembly, its lists and occurrences at every depth, their documents and models.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/fakes/fake_host.h"

namespace tolvane::unit {

// One occurrence: its name in the call log, its document and that document's kind.
struct Occurrence {
    std::string name;
    std::string document;
    std::int32_t kind = 0;
    std::vector<Occurrence> children;
};

// Occurrences of a part (kind 1, "NAME.par"), a sheet-metal part (kind 4, "NAME.psm") and a
// sub-assembly (kind 3, "NAME.asm").
Occurrence Part(const std::string& name, std::vector<Occurrence> children = {});
Occurrence Sheet(const std::string& name);
Occurrence Sub(const std::string& name, std::vector<Occurrence> children);

// What the host holds for a document; the model's calls read and write it.
struct DocumentState {
    std::int32_t kind = 1;
    double stored_density = 0;
    bool user_defined = false;
};

class FakeAssembly {
public:
    explicit FakeAssembly(FakeHost& host) : host_(host) {}
    FakeAssembly(const FakeAssembly&) = delete;
    FakeAssembly& operator=(const FakeAssembly&) = delete;

    // "app" runs with the active document "asm" (kind 3), whose list "top" holds the given
    // occurrences. Each occurrence N has the list "N/list"; a nested one is "N@top" as a top
    // occurrence. Documents hold user-defined properties unless changed.
    void Build(const std::vector<Occurrence>& top);

    // A document "D" with its model "D/model"; the label is also its name.
    DocumentState& AddDocument(const std::string& label, DocumentState state);
    DocumentState& Document(const std::string& label) { return documents_.at(label); }

    // The densities the host accepted, by document, in order.
    const std::vector<std::pair<std::string, double>>& Computed() const { return computed_; }
    // The densities alone, in order.
    std::vector<double> ComputedDensities() const;

private:
    void AddList(const std::string& label, DispId count_member,
                 const std::vector<Occurrence>& items, bool top);
    void AddOccurrence(const Occurrence& occurrence, bool top);
    Reply ItemsOf(std::vector<std::string> names);

    FakeHost& host_;
    std::map<std::string, DocumentState> documents_;
    std::vector<std::pair<std::string, double>> computed_;
};

}  // namespace tolvane::unit
