"""Every #include "..." of the tree against the table of docs/architecture.md.

    check_includes.py SOURCE_DIR

The table "The folders and what each may include" is the one statement of the layering: its
first column names a folder in backticks, its last column the folders (ending in "/") and files
a source of that folder may include, in backticks; the words around them are for the reader. A
file belongs to the row of the deepest folder that holds it, and may include the files of its
own row and what that row names. A folder named in the last column means its files and those of
its subfolders that have no row of their own; a file named there after the word "not" is kept
from the row even where a folder it names holds it. Fails on every include the table does not
allow, on a source that no row holds, and on a name in the table that is not in the tree."""

import re
import sys
from pathlib import Path

DOC = Path("docs") / "architecture.md"
HEADING = "## The folders and what each may include"
SOURCE_SUFFIXES = {".cpp", ".h", ".rc", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
NAME = re.compile(r"`([^`]+)`")
EXCLUDED = re.compile(r"\bnot\s+`([^`]+)`")


def read_table(doc_text):
    """The rows of the table as (folder, names it may include, files it may not), in the order
    they stand."""
    lines = doc_text.splitlines()
    try:
        start = lines.index(HEADING)
    except ValueError:
        sys.exit(f"{DOC} has no heading {HEADING!r}")
    rows = []
    for line in lines[start + 1 :]:
        if line.startswith("#"):
            break
        if not line.startswith("|") or line.startswith("|---"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        folders = NAME.findall(cells[0])
        if not folders:
            continue  # the heading row
        if len(folders) != 1 or not folders[0].endswith("/"):
            sys.exit(f"{DOC}: a row must name one folder, ending in '/': {cells[0]}")
        excluded = EXCLUDED.findall(cells[-1])
        names = [name for name in NAME.findall(cells[-1]) if name not in excluded]
        rows.append((folders[0], names, excluded))
    if not rows:
        sys.exit(f"{DOC} has no rows under {HEADING!r}")
    return rows


def is_build_tree(folder):
    return (folder / "CMakeCache.txt").exists()


def sources(root):
    """Every source and header of the tree, as paths relative to it; build trees left out."""
    found = []
    pending = [root]
    while pending:
        folder = pending.pop()
        for entry in sorted(folder.iterdir()):
            if entry.name.startswith("."):
                continue
            if entry.is_dir():
                if not is_build_tree(entry):
                    pending.append(entry)
            elif entry.suffix in SOURCE_SUFFIXES:
                found.append(entry.relative_to(root).as_posix())
    return sorted(found)


def exists(root, path):
    """A file of the tree, or one the build makes from its template beside it."""
    return (root / path).is_file() or (root / (path + ".in")).is_file()


def resolve(root, including, included):
    """The included file as a path of the tree: beside the including file, else from the top."""
    beside = (Path(including).parent / included).as_posix()
    for path in (beside, included):
        if exists(root, path):
            return path
    return None


def row_of(folders, path):
    """The deepest folder of the table that holds the path; None when none does."""
    holding = [folder for folder in folders if path.startswith(folder)]
    return max(holding, key=len, default=None)


def allows(folders, name, path):
    if not name.endswith("/"):
        return path == name
    row = row_of(folders, path)
    return path.startswith(name) and row is not None and len(row) <= len(name)


def main():
    root = Path(sys.argv[1]).resolve()
    rows = read_table((root / DOC).read_text(encoding="utf-8"))
    folders = [folder for folder, _, _ in rows]
    allowed = {folder: names for folder, names, _ in rows}
    kept_from = {folder: excluded for folder, _, excluded in rows}
    problems = []

    for folder, names, excluded in rows:
        for name in [folder] + names + excluded:
            present = (root / name).is_dir() if name.endswith("/") else exists(root, name)
            if not present:
                problems.append(f"{DOC}: the row of {folder} names {name}, which is not in the tree")

    for source in sources(root):
        own = row_of(folders, source)
        if own is None:
            problems.append(f"{source}: no row of the table in {DOC} holds it")
            continue
        text = (root / source).read_text(encoding="utf-8", errors="replace")
        for included in INCLUDE.findall(text):
            path = resolve(root, source, included)
            if path is None:
                problems.append(f'{source}: includes "{included}", which is not in the tree')
            elif path in kept_from[own] or (
                row_of(folders, path) != own
                and not any(allows(folders, name, path) for name in allowed[own])
            ):
                problems.append(f"{source}: includes {path}, which the row of {own} does not allow")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} includes or rows against the table of {DOC}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
