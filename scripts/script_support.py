"""What the Python scripts share: how they fail and run a command, and how they write their
figures into a document. A document's prose is kept by hand; a script writes only what stands
between the marker lines of each block of figures that it names:

    <!-- figures: NAME -->
    ...
    <!-- end of figures -->
"""

import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
START = re.compile(r"^<!-- figures: ([a-z0-9-]+) -->$")
END = "<!-- end of figures -->"


def fail(message):
    print(f"scripts/{Path(sys.argv[0]).name}: {message}", file=sys.stderr)
    sys.exit(1)


def run(command, **options):
    return subprocess.run(command, cwd=ROOT, check=True, **options)


class FiguresUnplaced(Exception):
    """A document whose marker lines do not match the blocks a script writes."""


def with_figures(doc, blocks):
    """The text of the document `doc` with the lines of each block of `blocks` (a name for
    each list of lines) between that block's marker lines, and nothing else changed. Raises
    FiguresUnplaced for a block the document does not mark, or marks twice, or for a marked
    block that is not written."""
    lines = doc.read_text(encoding="utf-8").split("\n")
    written = []
    result = []
    at = 0
    while at < len(lines):
        result.append(lines[at])
        start = START.match(lines[at])
        at += 1
        if not start:
            continue
        name = start.group(1)
        if name not in blocks or name in written:
            raise FiguresUnplaced(f"{doc.name}: figures \"{name}\" are not written, or twice")
        try:
            end = lines.index(END, at)
        except ValueError:
            raise FiguresUnplaced(f"{doc.name}: figures \"{name}\" have no end line") from None
        result.extend(blocks[name])
        written.append(name)
        at = end
    missing = [name for name in blocks if name not in written]
    if missing:
        raise FiguresUnplaced(f"{doc.name}: no place for the figures " + ", ".join(missing))
    return "\n".join(result)

