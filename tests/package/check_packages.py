"""What the zip and the MSI of a Windows build hold, read with Python's zipfile and msitools.

    check_packages.py WINDOWS_BUILD_DIR SOURCE_DIR PROJECT_VERSION

Both packages must hold exactly the two programs as built, the user guide and the licence
notices; the MSI must install them per machine into Program Files\\Tolvane with one
Start-menu entry per program, under Tolvane's upgrade code, as the project's version."""

import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

from package_checks import Checks, msi_table

UPGRADE_CODE = "{B52F5805-0B20-47BD-8F8D-1944FFE41868}"
NOTICE_LINES = [
    "MinGW-w64 runtime, winpthreads",
    "Debian package: mingw-w64-x86-64-dev",
    "Upstream-Name: mingw-w64",
    "Files: mingw-w64-libraries/winpthreads/*",
    "libgcc, libstdc++",
    "Debian package: gcc-mingw-w64-x86-64-posix, g++-mingw-w64-x86-64-posix",
    "GCC RUNTIME LIBRARY EXCEPTION",
]


def packed_files(build, source):
    """The packages' files by name, each with the file it must be a copy of."""
    return {
        "Tolvane.exe": build / "Tolvane.exe",
        "Tolvane_ohne.exe": build / "Tolvane_ohne.exe",
        "User-Guide.md": source / "docs" / "user-guide.md",
        "Third-Party-Notices.txt": build / "packaging" / "Third-Party-Notices.txt",
    }


def check_zip(checks, zip_path, files):
    with zipfile.ZipFile(zip_path) as archive:
        names = archive.namelist()
        checks.expect("zip entries", sorted(names), sorted(f"Tolvane/{name}" for name in files))
        for name, original in files.items():
            if f"Tolvane/{name}" in names:
                same = archive.read(f"Tolvane/{name}") == original.read_bytes()
                checks.expect(f"zip's {name} is the built file", same, True)


def check_msi(checks, msi, files, version, icon):
    properties = dict(msi_table(msi, "Property"))
    for name, value in {"ProductName": "Tolvane", "ProductVersion": version,
                        "Manufacturer": "Tolvane", "UpgradeCode": UPGRADE_CODE, "ALLUSERS": "1",
                        "ARPPRODUCTICON": "Tolvane.ico"}.items():
        checks.expect(f"MSI property {name}", properties.get(name), value)
    summary = subprocess.run(["msiinfo", "suminfo", str(msi)], capture_output=True, text=True,
                             check=True).stdout
    checks.expect("MSI platform and language", "Template: x64;1033" in summary.splitlines(), True)

    components = {row[0]: row[2] for row in msi_table(msi, "Component")}
    file_rows = {row[2]: (components[row[1]], row[4]) for row in msi_table(msi, "File")}
    program_version = f"{version}.0"
    checks.expect("MSI files with their folder and version", file_rows, {
        "Tolvane.exe": ("INSTALLDIR", program_version),
        "Tolvane_ohne.exe": ("INSTALLDIR", program_version),
        "User-Guide.md": ("INSTALLDIR", ""),
        "Third-Party-Notices.txt": ("INSTALLDIR", ""),
    })
    directories = {row[0]: (row[1], row[2]) for row in msi_table(msi, "Directory")}
    checks.expect("MSI program folder", directories.get("INSTALLDIR"),
                 ("ProgramFiles64Folder", "Tolvane"))
    checks.expect("MSI Start-menu folder", directories.get("ProgramMenuDir"),
                 ("ProgramMenuFolder", "Tolvane"))
    shortcuts = sorted((row[1], row[2], row[4]) for row in msi_table(msi, "Shortcut"))
    checks.expect("MSI Start-menu entries", shortcuts, [
        ("ProgramMenuDir", "Tolvane", "[#Tolvane.exe]"),
        ("ProgramMenuDir", "Tolvane_ohne", "[#Tolvane_ohne.exe]"),
    ])
    # Older versions of the same upgrade code are found and removed before the new one goes in.
    older = [row for row in msi_table(msi, "Upgrade")
             if row[0] == UPGRADE_CODE and row[1] == "" and row[2] == version]
    checks.expect("MSI upgrade of older versions", len(older), 1)
    actions = [row[0] for row in msi_table(msi, "InstallExecuteSequence")]
    checks.expect("MSI removes older versions", "RemoveExistingProducts" in actions, True)

    stored_icon = subprocess.run(["msiinfo", "extract", str(msi), "Icon.Tolvane.ico"],
                                 capture_output=True, check=True).stdout
    checks.expect("MSI icon is the programs' icon", stored_icon == icon.read_bytes(), True)
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["msiextract", "-C", work, str(msi)], capture_output=True, check=True)
        for name, original in files.items():
            extracted = Path(work) / "Tolvane" / name
            same = extracted.is_file() and extracted.read_bytes() == original.read_bytes()
            checks.expect(f"MSI's {name} is the built file", same, True)


def main():
    build, source, version = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
    checks = Checks()
    files = packed_files(build, source)
    notices = files["Third-Party-Notices.txt"].read_text().splitlines()
    for line in NOTICE_LINES:
        checks.expect(f"notices line {line!r}", line in notices, True)
    package = f"Tolvane-{version}-windows-x64"
    check_zip(checks, build / f"{package}.zip", files)
    check_msi(checks, build / f"{package}.msi", files, version, build / "apps" / "tolvane.ico")
    return checks.report("packages")


if __name__ == "__main__":
    sys.exit(main())
