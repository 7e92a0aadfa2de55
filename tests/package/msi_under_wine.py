"""The MSI under Wine, used as an administrator uses it, silently with msiexec:

    msi_under_wine.py install-remove|upgrade WINDOWS_BUILD_DIR SOURCE_DIR PROJECT_VERSION

install-remove: /i installs the programs, the user guide and the notices into Program
    Files\\Tolvane, one Start-menu entry per program and an Add/Remove Programs entry with
    icon, version and publisher; the installed Tolvane.exe and Tolvane_ohne.exe each run a
    scenario against hostsim; /x removes every file, key and value that the install added.
upgrade: the next version, built from the same files with a higher version, installed over
    the build's MSI, replaces it in place: one product, the new one, with the same files; /x
    of the new one then leaves nothing of either behind.

Works in the Windows build's Wine prefix, which the Wine tests share; the files and the
registry are compared as Wine keeps them (drive_c, system.reg, user.reg)."""

import os
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

from package_checks import Checks, msi_table

UPGRADE_CODE = "B52F5805-0B20-47BD-8F8D-1944FFE41868"
PROGRAM_FOLDER = "Program Files/Tolvane"
INSTALLED_FILES = ["Third-Party-Notices.txt", "Tolvane.exe", "Tolvane_ohne.exe", "User-Guide.md"]
START_MENU_ENTRIES = ["Tolvane.lnk", "Tolvane_ohne.lnk"]
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{%s}"
PRODUCT_KEY = "HKLM\\Software\\Classes\\Installer\\Products\\%s"
# A run of each installed program, checked against the scenario's expectations.
SCENARIOS = {
    "Tolvane.exe": "tests/scenarios/update-entries-en-us.json",
    "Tolvane_ohne.exe": "tests/scenarios/german-entries.json",
}


def packed(code):
    """A GUID in the packed form that Windows Installer names its registry keys by."""
    parts = code.strip("{}").upper().split("-")
    swapped = "".join(pair[::-1] for pair in re.findall("..", parts[3] + parts[4]))
    return parts[0][::-1] + parts[1][::-1] + parts[2][::-1] + swapped


def product_code(msi):
    return dict(msi_table(msi, "Property"))["ProductCode"].strip("{}")


def identities(msis):
    """The names by which what an MSI installs can be recognised: its codes and Tolvane's."""
    codes = [UPGRADE_CODE]
    for msi in msis:
        codes.append(product_code(msi))
        codes += [row[1].strip("{}") for row in msi_table(msi, "Component")]
    return ["tolvane"] + [c.lower() for c in codes] + [packed(c).lower() for c in codes]


def windows_path(path):
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def unquoted(data):
    """The text of a plain string value as Wine's registry files keep it."""
    return data[1:-1].replace("\\\\", "\\") if data.startswith('"') else data


@dataclass
class Snapshot:
    paths: set = field(default_factory=set)  # below drive_c
    keys: dict = field(default_factory=dict)  # key -> {value name: data}


class Prefix:
    def __init__(self, build, source):
        self.build, self.source = build, source
        self.path = build / "wineprefix"
        self.env = dict(os.environ, WINEPREFIX=str(self.path), WINEDEBUG="-all",
                        TOLVANE_WINDOWS_BUILD_DIR=str(build),
                        # No Mono or Gecko prompts, and no menu entries on the Linux desktop.
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")

    def msiexec(self, *arguments):
        done = subprocess.run(["wine", "msiexec", *arguments, "/qn"], env=self.env,
                              capture_output=True, text=True)
        subprocess.run(["wineserver", "-w"], env=self.env, check=True)
        return done.returncode

    def remove_products(self, msis):
        """Whatever an earlier, interrupted test left installed."""
        for msi in msis:
            self.msiexec("/x", "{%s}" % product_code(msi))

    def run_scenario(self, program):
        scenario = self.source / SCENARIOS[program]
        installed = self.path / "drive_c" / PROGRAM_FOLDER / program
        done = subprocess.run([str(self.source / "scripts" / "wine-run"), "--check", "--program",
                               str(installed), str(scenario)], env=self.env,
                              capture_output=True, text=True)
        return done.returncode, done.stderr.strip()

    def snapshot(self):
        shot = Snapshot()
        drive = self.path / "drive_c"
        for root, folders, files in os.walk(drive):
            for name in folders + files:
                shot.paths.add(str((Path(root) / name).relative_to(drive)))
        for hive, file in (("HKLM", "system.reg"), ("HKCU", "user.reg")):
            key = None
            for line in (self.path / file).read_text(errors="replace").splitlines():
                if line.startswith("["):
                    key = hive + "\\" + line[1:line.rindex("]")].replace("\\\\", "\\")
                    shot.keys[key] = {}
                    continue
                named = re.match(r'^("(?:[^"\\]|\\.)*"|@)=(.*)$', line)
                if key and named:
                    shot.keys[key][named.group(1)] = named.group(2)
        return shot


def check_installed(checks, prefix, shot, msi, version, icon):
    program_folder = sorted(p.split("/")[-1] for p in shot.paths
                            if p.startswith(PROGRAM_FOLDER + "/"))
    checks.expect(f"files in {PROGRAM_FOLDER}", program_folder, INSTALLED_FILES)
    menus = sorted(p for p in shot.paths if p.endswith("Start Menu/Programs/Tolvane"))
    checks.expect("Start-menu folders named Tolvane", len(menus), 1)
    for menu in menus:
        entries = sorted(p[len(menu) + 1:] for p in shot.paths if p.startswith(menu + "/"))
        checks.expect("Start-menu entries", entries, START_MENU_ENTRIES)
    code = product_code(msi)
    entry = shot.keys.get(UNINSTALL_KEY % code, {})
    for name, value in {"DisplayName": "Tolvane", "DisplayVersion": version,
                        "Publisher": "Tolvane"}.items():
        checks.expect(f"Add/Remove Programs {name}", unquoted(entry.get(f'"{name}"', "")), value)
    product_icon = unquoted(shot.keys.get(PRODUCT_KEY % packed(code), {}).get('"ProductIcon"', ""))
    icon_file = prefix.path / "drive_c" / product_icon[3:].replace("\\", "/")
    checks.expect("Add/Remove Programs icon is Tolvane's",
                  product_icon.startswith("C:\\") and icon_file.is_file()
                  and icon_file.read_bytes() == icon.read_bytes(), True)


def check_removed(checks, before, installs, after, names):
    """Nothing that the installs added is left, but for the empty folders and keys that
    Windows Installer keeps for all products (none of them named after this one)."""
    def named(path):
        return any(name in path.lower() for name in names)

    added_paths = set().union(*(shot.paths for shot in installs)) - before.paths
    for path in sorted(added_paths & after.paths):
        empty = not any(p.startswith(path + "/") for p in after.paths)
        if named(path) or not empty:
            checks.faults.append(f"left behind: C:/{path}")
    for key in sorted(set().union(*(shot.keys for shot in installs))):
        if key not in after.keys:
            continue
        if key not in before.keys:
            empty = not after.keys[key] and not any(k.startswith(key + "\\") for k in after.keys)
            if named(key) or not empty:
                checks.faults.append(f"left behind: key {key}")
            continue
        added = set().union(*(shot.keys.get(key, {}).keys() for shot in installs))
        for value in sorted((added - before.keys[key].keys()) & after.keys[key].keys()):
            checks.faults.append(f"left behind: value {value} of {key}")


def next_version(version):
    major, minor, patch = version.split(".")
    return f"{major}.{minor}.{int(patch) + 1}"


def install_remove(checks, prefix, msi, version, icon):
    prefix.remove_products([msi])
    before = prefix.snapshot()
    checks.expect("msiexec /i status", prefix.msiexec("/i", windows_path(msi)), 0)
    installed = prefix.snapshot()
    check_installed(checks, prefix, installed, msi, version, icon)
    for program in SCENARIOS:
        status, output = prefix.run_scenario(program)
        checks.expect(f"installed {program} runs its scenario ({output})", status, 0)
    checks.expect("msiexec /x status", prefix.msiexec("/x", windows_path(msi)), 0)
    check_removed(checks, before, [installed], prefix.snapshot(), identities([msi]))


def upgrade(checks, prefix, msi, version, icon, work):
    newer = work / "Tolvane-next.msi"
    subprocess.run(["cmake", f"-DSETTINGS={prefix.build / 'packaging' / 'msi-settings.cmake'}",
                    f"-DVERSION={next_version(version)}", f"-DOUTPUT={newer}", "-P",
                    str(prefix.source / "packaging" / "make-msi.cmake")], check=True)
    prefix.remove_products([msi, newer])
    before = prefix.snapshot()
    checks.expect("msiexec /i status", prefix.msiexec("/i", windows_path(msi)), 0)
    first = prefix.snapshot()
    checks.expect("msiexec /i status of the next version",
                  prefix.msiexec("/i", windows_path(newer)), 0)
    upgraded = prefix.snapshot()
    check_installed(checks, prefix, upgraded, newer, next_version(version), icon)
    checks.expect("the earlier version is still registered",
                  UNINSTALL_KEY % product_code(msi) in upgraded.keys, False)
    status, output = prefix.run_scenario("Tolvane_ohne.exe")
    checks.expect(f"upgraded Tolvane_ohne.exe runs its scenario ({output})", status, 0)
    checks.expect("msiexec /x status", prefix.msiexec("/x", windows_path(newer)), 0)
    check_removed(checks, before, [first, upgraded], prefix.snapshot(), identities([msi, newer]))


def main():
    mode, build, source, version = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), sys.argv[4]
    prefix = Prefix(build.resolve(), source.resolve())
    msi = prefix.build / f"Tolvane-{version}-windows-x64.msi"
    icon = prefix.build / "apps" / "tolvane.ico"
    checks = Checks()
    if mode == "install-remove":
        install_remove(checks, prefix, msi, version, icon)
    else:
        with tempfile.TemporaryDirectory() as work:
            upgrade(checks, prefix, msi, version, icon, Path(work))
    return checks.report(mode)


if __name__ == "__main__":
    sys.exit(main())
