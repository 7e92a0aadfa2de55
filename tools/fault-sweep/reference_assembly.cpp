#include "tools/fault-sweep/reference_assembly.h"

namespace tolvane::sweep {

// Levels: Conveyor's own list (the top walk), Frame's list below a top occurrence, Drive's list
// below a nested occurrence, Gearbox's list below a nested occurrence taken as a top one (the
// alternation), and Bearing's list below that. Bolt.par stands at every level; Rail and Ring
// hold computed properties (Ring user-defined ones as well), Guard user-defined ones only,
// Label no model, and Weld is a document of another kind that has a model.
const nlohmann::json& ReferenceHost() {
    static const nlohmann::json host = R"({
      "active": "Conveyor.asm",
      "documents": {
        "Conveyor.asm": { "kind": 3, "occurrences": [
          { "document": "Bolt.par" }, { "document": "Frame.asm" }, { "document": "Rail.par" },
          { "document": "Guard.psm" } ] },
        "Frame.asm": { "kind": 3, "occurrences": [
          { "document": "Bracket.psm" }, { "document": "Drive.asm" }, { "document": "Bolt.par" },
          { "document": "Label.par" } ] },
        "Drive.asm": { "kind": 3, "occurrences": [
          { "document": "Shaft.par" }, { "document": "Gearbox.asm" }, { "document": "Weld.pwd" },
          { "document": "Bolt.par" } ] },
        "Gearbox.asm": { "kind": 3, "occurrences": [
          { "document": "Gear.par" }, { "document": "Bearing.asm" }, { "document": "Guard.psm" } ] },
        "Bearing.asm": { "kind": 3, "occurrences": [
          { "document": "Ring.par" }, { "document": "Bolt.par" } ] },
        "Bolt.par": { "kind": 1 },
        "Bracket.psm": { "kind": 4 },
        "Shaft.par": { "kind": 1 },
        "Gear.par": { "kind": 1 },
        "Rail.par": { "kind": 1, "density": 7850 },
        "Ring.par": { "kind": 1, "density": 7200, "user_defined": true },
        "Guard.psm": { "kind": 4, "user_defined": true },
        "Label.par": { "kind": 1, "models": 0 },
        "Weld.pwd": { "kind": 5, "models": 1 }
      }
    })"_json;
    return host;
}

}  // namespace tolvane::sweep
