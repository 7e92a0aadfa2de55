"""Every test name the build registers, as ctest lists it, holds no blank and no "#".

    check_test_names.py CTEST BUILD_DIR OWN_NAME

A name copied from a log must select its test with ctest -R, and --rerun-failed must find it
after the next build: GoogleTest's pretty values ("  # GetParam() = 0x55e3...") hold blanks,
parentheses and, for a pointer, an address that changes at every build. The names come from
ctest's own listing of the build, so that every way of registering a test is seen; OWN_NAME,
this check's name, must be among them, so that an empty or foreign listing is not taken for a
clean one. A test whose program was not built when the list was read is named too, as its
tests' names are then unknown."""

import json
import subprocess
import sys


def listed_names(ctest, build_dir):
    listing = subprocess.run(
        [ctest, "--test-dir", build_dir, "--show-only=json-v1"],
        capture_output=True,
        text=True,
        check=False,
    )
    if listing.returncode != 0:
        sys.exit(f"ctest could not list the tests of {build_dir}:\n{listing.stderr}")
    return [test["name"] for test in json.loads(listing.stdout)["tests"]]


def faults_of(name):
    faults = []
    if any(character.isspace() for character in name):
        faults.append("a blank")
    if "#" in name:
        faults.append('a "#"')
    if name.endswith("_NOT_BUILT"):
        faults.append("no list of its tests: its program was not built")
    return faults


def main(ctest, build_dir, own_name):
    names = listed_names(ctest, build_dir)
    if own_name not in names:
        sys.exit(f"the listing of {build_dir} does not hold {own_name}: {len(names)} names")
    failed = False
    for name in names:
        faults = faults_of(name)
        if faults:
            print(f"{name!r}: {', '.join(faults)}")
            failed = True
    if failed:
        sys.exit(1)
    print(f"{len(names)} test names, none with a blank or a \"#\"")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
