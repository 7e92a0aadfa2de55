"""The resources of the two built programs: the version information, the manifest's DPI
settings and the icon's sizes.

    check_programs.py WINDOWS_BUILD_DIR PROJECT_VERSION

Reads the files with pefile; the icon is extracted with wrestool and listed with icotool."""

import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pefile

from package_checks import Checks

PROGRAMS = {
    "Tolvane.exe": {
        "language": "0x0409",
        "strings": {
            "CompanyName": "Tolvane",
            "FileDescription": "Tolvane - physical properties for Solid Edge assemblies",
            "InternalName": "Tolvane",
            "LegalCopyright": "Copyright © 2026 Tolvane",
            "OriginalFilename": "Tolvane.exe",
            "ProductName": "Tolvane",
            "Comments": "English edition: density in lb/in³",
        },
    },
    "Tolvane_ohne.exe": {
        "language": "0x0407",
        "strings": {
            "CompanyName": "Tolvane",
            "FileDescription":
                "Tolvane_ohne - physikalische Eigenschaften für Solid Edge Assemblies",
            "InternalName": "Tolvane_ohne",
            "LegalCopyright": "Copyright © 2026 Tolvane",
            "OriginalFilename": "Tolvane_ohne.exe",
            "ProductName": "Tolvane",
            "Comments": "Deutsche Ausgabe: Dichte in kg/m³",
        },
    },
}
ICON_SIZES = ["16", "32", "48", "256"]
RT_MANIFEST = 24
WINDOWS_SETTINGS = {
    "dpiAware": ("http://schemas.microsoft.com/SMI/2005/WindowsSettings", "true"),
    "dpiAwareness": ("http://schemas.microsoft.com/SMI/2016/WindowsSettings", "PerMonitorV2"),
}


def check_version(checks, name, pe, expected, version):
    fixed = pe.VS_FIXEDFILEINFO[0]
    major, minor, patch = (int(part) for part in version.split("."))
    for field in ("File", "Product"):
        found = (getattr(fixed, field + "VersionMS"), getattr(fixed, field + "VersionLS"))
        checks.expect(f"{name}: {field} version", found, ((major << 16) | minor, patch << 16))
    strings, translation = {}, ""
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
        elif info.Key == b"VarFileInfo":
            translation = info.Var[0].entry.get(b"Translation", "")
    wanted = dict(expected["strings"], FileVersion=version, ProductVersion=version)
    for key, value in wanted.items():
        checks.expect(f"{name}: {key}", strings.get(key), value)
    checks.expect(f"{name}: language", translation.split()[:1], [expected["language"]])


def check_manifest(checks, name, pe):
    entries = [e for e in pe.DIRECTORY_ENTRY_RESOURCE.entries if e.id == RT_MANIFEST]
    checks.expect(f"{name}: manifests", len(entries), 1)
    if not entries:
        return
    data = entries[0].directory.entries[0].directory.entries[0].data.struct
    manifest = ElementTree.fromstring(pe.get_data(data.OffsetToData, data.Size))
    for setting, (namespace, value) in WINDOWS_SETTINGS.items():
        found = [element.text for element in manifest.iter(f"{{{namespace}}}{setting}")]
        checks.expect(f"{name}: manifest's {setting}", found, [value])


def check_icon(checks, name, program):
    with tempfile.TemporaryDirectory() as work:
        icon = Path(work) / "program.ico"
        with icon.open("wb") as out:
            subprocess.run(["wrestool", "--extract", "--type=14", str(program)], stdout=out,
                           check=True)
        listing = subprocess.run(["icotool", "--list", str(icon)], capture_output=True,
                                 text=True, check=True).stdout
    sizes = [word.split("=")[1] for word in listing.split() if word.startswith("--width=")]
    checks.expect(f"{name}: icon sizes", sizes, ICON_SIZES)


def main():
    build, version = Path(sys.argv[1]), sys.argv[2]
    checks = Checks()
    for name, expected in PROGRAMS.items():
        pe = pefile.PE(str(build / name))
        check_version(checks, name, pe, expected, version)
        check_manifest(checks, name, pe)
        check_icon(checks, name, build / name)
    return checks.report("programs")


if __name__ == "__main__":
    sys.exit(main())
