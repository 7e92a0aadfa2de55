"""The walk of an assembly under Wine and the round trips it must cost, kind by kind.

The assembly holds top parts and sub-assemblies; each of these holds parts and one sub-assembly
of parts of its own, and may hold one more level: a sub-assembly of parts at depth 3, where the
nested occurrence is taken as an occurrence for its descent. Every part holds computed properties, its density the order in which a
depth-first walk meets it (from 1), so that the host's record shows the order and the
completion notice is the run's only dialog. scripts/bench-wine times the program's walk over
it; tests/wine/walk-round-trips checks a small one in every test run.
"""

import json
import subprocess
from dataclasses import dataclass
from pathlib import Path

from script_support import ROOT
KINDS = ("calls", "member_ids", "queries", "releases")

# The round trips of the walk's steps when every document holds computed properties: calls,
# member ids, interface queries, releases, for each kind of occurrence.
# - a top occurrence takes the top list and its item afresh, then the document twice (its kind
#   by name, then for the update), the first model by name and its stored properties, and the
#   children flag; a sub-assembly takes its nested list and its count instead of the update;
# - below a top occurrence, every step takes the nested list and the item afresh;
# - below that, the item is held for its pass; a sub-assembly there holds the item it descends
#   into until its own walk ends. The host's published nested occurrence has no member 0: the
#   descent's call of it is refused as missing, and `ThisAsOccurrence` is asked for by name;
# - at depth 4 the lists are again those of occurrences, walked as at depth 2.
# A reference released costs a release per interface it was taken with: two for a list, an item
# or a model (as dispatched and as queried), one for a document. A change in how the host
# declares its members, or in what the program asks of it, changes this table and nothing else.
STEPS = {
    #                                 calls  member ids  queries  releases
    "the run around the walk":        (6,    0,          5,       9),
    "part in the top list":           (8,    2,          3,       8),
    "sub-assembly in the top list":   (7,    1,          3,       7),
    "part at depth 2":                (12,   2,          7,       16),
    "sub-assembly at depth 2":        (11,   1,          7,       15),
    "part at depth 3":                (8,    2,          3,       8),
    "sub-assembly at depth 3":        (9,    2,          4,       9),
    "part at depth 4":                (12,   2,          7,       16),
}

COMPLETION = [{"notice": {"kind": "information", "caption": "Tolvane_ohne",
                          "text": "Tolvane is complete."}}]


@dataclass(frozen=True)
class Assembly:
    top_parts: int
    top_assemblies: int
    parts_below: int
    depth_three_assemblies: bool = False

    def occurrences_by_step(self):
        return {
            "the run around the walk": 1,
            "part in the top list": self.top_parts,
            "sub-assembly in the top list": self.top_assemblies,
            "part at depth 2": self.top_assemblies * self.parts_below,
            "sub-assembly at depth 2": self.top_assemblies,
            "part at depth 3": self.top_assemblies * self.parts_below,
            "sub-assembly at depth 3": self.top_assemblies * self.depth_three_assemblies,
            "part at depth 4":
                self.top_assemblies * self.parts_below * self.depth_three_assemblies,
        }

    def occurrences(self):
        steps = self.occurrences_by_step()
        return sum(count for step, count in steps.items() if step != "the run around the walk")

    def scenario(self):
        documents = {}

        def part():
            key = f"P{len(documents) + 1}.par"
            documents[key] = {"kind": 1, "density": len(documents) + 1}
            return {"document": key}

        def assembly(key, occurrences):
            documents[key] = {"kind": 3, "occurrences": occurrences}
            return {"document": key}

        top = [part() for _ in range(self.top_parts)]
        for index in range(1, self.top_assemblies + 1):
            inner = [part() for _ in range(self.parts_below)]
            below = [part() for _ in range(self.parts_below)]
            if self.depth_three_assemblies:
                deepest = [part() for _ in range(self.parts_below)]
                below.append(assembly(f"C{index}.asm", deepest))
            inner.append(assembly(f"B{index}.asm", below))
            top.append(assembly(f"A{index}.asm", inner))
        documents["Top.asm"] = {"kind": 3, "occurrences": top}
        return {"edition": "german", "locale": "de-DE",
                "host": {"active": "Top.asm", "documents": documents}}


def expected_round_trips(assembly):
    occurrences = assembly.occurrences_by_step()
    return {kind: sum(occurrences[step] * STEPS[step][at] for step in STEPS)
            for at, kind in enumerate(KINDS)}


def round_trip_differences(measured, assembly):
    """One line for each kind whose count differs from the walk's steps."""
    expected = expected_round_trips(assembly)
    return [f"{kind}: {measured[kind]}, the walk's steps make {expected[kind]}"
            for kind in KINDS if measured[kind] != expected[kind]]


class RunFailed(Exception):
    pass


def wine_run(*arguments, env=None):
    """scripts/wine-run with the arguments; RunFailed when it does not pass."""
    result = subprocess.run([str(ROOT / "scripts" / "wine-run"), *map(str, arguments)], env=env)
    if result.returncode != 0:
        raise RunFailed(f"scripts/wine-run {' '.join(map(str, arguments))}: "
                        f"status {result.returncode}")


def check_completion_only(transcript_path):
    events = json.loads(Path(transcript_path).read_text(encoding="utf-8"))
    if events != COMPLETION:
        raise RunFailed("the program showed more than the completion notice: "
                        + json.dumps(events, ensure_ascii=False)[:400])
