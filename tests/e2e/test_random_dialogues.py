"""Random dialogues with awkward numbers through every section of the calculator, the plotter
and the function tables: each run ends (leaving through the menu program), and no screen ever
shows a raw nan, inf or ***."""

import os
import random
import re
import subprocess
import unittest

from harness import Workspace, codes_served_by, program, record

VALUES = ["0", "1", "-1", ".5", ".999", ".001", "1e-30", "1e30", "3e38", "1e-45", "-3e38", "2", "10", "100",
          "1e6", "1e7", "3e7", ".05", ".95", ".9999999", "1E-7", "0.3", "7", "50", "-5", "1.5", "abc", "",
          ".1", ".0001", "20", "1e20"]
CALCULATOR_CODES = codes_served_by("C")
PLOTTER_CODES = codes_served_by("G")
TABLE_CODES = codes_served_by("T")
# Words of the programs' own texts that contain the letters looked for.
RAW = re.compile(r"\b(nan|inf|infinity)\b|\*\*\*", re.IGNORECASE)


def dialogue_input(rng, plotter):
    parts = []
    for _ in range(3):
        parts.append("2" if plotter else rng.choice("23456789"))
        for _ in range(rng.randint(1, 7)):
            parts.append(rng.choice(VALUES) + "\n")
        parts.append("k" + "\n" * rng.randint(0, 3) + "k")
    return "".join(parts)


def table_input(rng):
    """Key 1 of a table's menu, then the values; the lines after them answer the page pauses."""
    parts = []
    for _ in range(2):
        parts.append("1")
        for _ in range(rng.randint(1, 6)):
            parts.append(rng.choice(VALUES) + "\n")
        parts.append("\n" * rng.randint(0, 4) + "k")
    return "".join(parts)


class RandomDialogues(unittest.TestCase):
    RUNS = 1000
    TABLE_RUNS = 400

    def setUp(self):
        self.ws = Workspace()
        self.addCleanup(self.ws.cleanup)
        self.env = dict(os.environ, KAV_PROGRAM="/bin/true")

    def check_run(self, name, code, data):
        """One start of a program on the input: it ends with status 0 and shows no raw value."""
        self.ws.write_trans(record(" %d" % code))
        result = subprocess.run([program(name)], input=data.encode(), cwd=self.ws.path, env=self.env,
                                capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        screen = result.stdout.decode("utf-8", errors="replace")
        self.assertEqual([line for line in screen.splitlines() if RAW.search(line)], [])

    def test_every_run_ends_cleanly(self):
        rng = random.Random(20261220)
        for run in range(self.RUNS):
            plotter = rng.random() < 0.5
            code = rng.choice(PLOTTER_CODES if plotter else CALCULATOR_CODES)
            data = dialogue_input(rng, plotter)
            name = "GRAFKAV" if plotter else "INVKAV"
            with self.subTest(run=run, program=name, code=code, input=data):
                self.check_run(name, code, data)

    def test_every_table_run_ends_cleanly(self):
        rng = random.Random(20261221)
        for run in range(self.TABLE_RUNS):
            code = rng.choice(TABLE_CODES)
            data = table_input(rng)
            with self.subTest(run=run, program="TABKAV", code=code, input=data):
                self.check_run("TABKAV", code, data)


if __name__ == "__main__":
    unittest.main()
