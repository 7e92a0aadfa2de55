"""What the package tests share: a list of faults found, and the tables of an MSI."""

import subprocess


class Checks:
    def __init__(self):
        self.faults = []

    def expect(self, what, found, expected):
        if found != expected:
            self.faults.append(f"{what}: {found!r}, not {expected!r}")

    def report(self, what):
        """Prints every fault and gives the exit status: 0 when there is none."""
        for fault in self.faults:
            print(fault)
        print(f"{what}: {len(self.faults)} faults")
        return 1 if self.faults else 0


def msi_table(msi, table):
    """The rows of an MSI's table, each a list of its columns, as msiinfo exports them."""
    text = subprocess.run(["msiinfo", "export", str(msi), table], capture_output=True,
                          text=True, check=True).stdout
    return [line.split("\t") for line in text.splitlines()[3:]]
