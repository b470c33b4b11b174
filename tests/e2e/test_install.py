"""The installed suite: `cmake --install` into a temporary prefix, then the installed programs,
their manual pages, --help and --version, and KAV started through the PATH from an unrelated
folder, through an activity and back."""

import os
import re
import shutil
import stat
import subprocess
import tempfile
import termios
import unittest

from harness import Terminal

BUILD_DIR = os.environ.get("KAV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
SOURCE_DIR = os.environ.get("KAV_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
CMAKE = os.environ.get("KAV_CMAKE", "cmake")
SUITE = ("KAV", "INVKAV", "GRAFKAV", "TABKAV", "PROBKAV", "numlib-eval")
PACKAGE_DOC = os.path.join("share", "doc", "kav-suite")

# Stands in for a program of the suite where none must be started: it leaves a mark.
DECOY = """#!/bin/sh
: > "{marks}/$(basename "$0")-$$"
echo "DECOY $0"
"""

prefix = None


def setUpModule():
    global prefix
    prefix = tempfile.mkdtemp(prefix="kav-prefix-")
    subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", prefix], check=True, capture_output=True, timeout=120)


def tearDownModule():
    shutil.rmtree(prefix, ignore_errors=True)


def installed(name):
    return os.path.join(prefix, "bin", name)


def installed_programs():
    return sorted(os.listdir(os.path.join(prefix, "bin")))


def manual_page(name):
    return os.path.join(prefix, "share", "man", "man1", name + ".1")


def render(page):
    """The page as man shows it on a terminal (groff, UTF-8, no emphasis); and groff's warnings."""
    out = subprocess.run(["groff", "-k", "-man", "-Tutf8", "-ww", "-P-cbou", page], capture_output=True, timeout=30)
    return out.stdout.decode("utf-8"), out.stderr.decode("utf-8", errors="replace")


def version():
    out = subprocess.run([installed("KAV"), "--version"], capture_output=True, check=True, timeout=30)
    return out.stdout.decode().split()[-1]


class InstalledFiles(unittest.TestCase):
    def test_programs_pages_and_readme_are_installed_and_nothing_else(self):
        programs = installed_programs()
        for name in SUITE:
            self.assertIn(name, programs)
        expected = {os.path.join(PACKAGE_DOC, "README.md")}
        for name in programs:
            mode = os.stat(installed(name)).st_mode
            self.assertTrue(mode & stat.S_IXOTH, "%s is executable by everyone" % name)
            expected |= {os.path.join("bin", name), os.path.join("share", "man", "man1", name + ".1")}
        found = set()
        for folder, _, files in os.walk(prefix):
            found |= {os.path.relpath(os.path.join(folder, f), prefix) for f in files}
        self.assertEqual(found, expected, "each program with its manual page, and the README")
        with open(os.path.join(prefix, PACKAGE_DOC, "README.md"), "rb") as a, \
                open(os.path.join(SOURCE_DIR, "README.md"), "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_manual_pages_render_without_warnings_within_80_columns(self):
        if shutil.which("groff") is None:
            self.skipTest("groff is not installed")
        suite_version = version()
        for name in installed_programs():
            text, warnings = render(manual_page(name))
            self.assertEqual(warnings, "", name)
            lines = text.splitlines()
            self.assertEqual(lines[0].split()[0], name + "(1)", name)
            self.assertIn("suite KAV " + suite_version, lines[-1], name)
            for heading in ("NOMBRE", "SINOPSIS", "DESCRIPCIÓN", "OPCIONES", "ESTADO DE SALIDA", "EJEMPLO"):
                self.assertIn(heading, lines, "%s has the section %s" % (name, heading))
            for option in ("--help", "--version"):
                self.assertIn(option, text, name)
            for line in lines:
                self.assertLessEqual(len(line), 80, "%s: %r" % (name, line))

    def test_pages_of_the_interactive_programs_give_keys_files_and_variables(self):
        # What each program reads or writes, as its page must say.
        uses = {
            "KAV": ("TRANS", "graph-NNN.png", "tabla-NNN.csv", "GRAFKAV_PNG_DIR", "KAV_TABLE_DIR"),
            "INVKAV": ("TRANS", "tabla-NNN.csv", "KAV_PROGRAM", "KAV_TABLE_DIR"),
            "GRAFKAV": ("TRANS", "graph-NNN.png", "KAV_PROGRAM", "GRAFKAV_PNG_DIR"),
            "TABKAV": ("TRANS", "tabla-NNN.csv", "KAV_PROGRAM", "KAV_TABLE_DIR"),
            "PROBKAV": ("TRANS", "probabilidad-NNN.png", "KAV_PROGRAM", "GRAFKAV_PNG_DIR"),
        }
        if shutil.which("groff") is None:
            self.skipTest("groff is not installed")
        for name, words in uses.items():
            text, _ = render(manual_page(name))
            lines = text.splitlines()
            for heading in ("TECLAS", "ARCHIVOS", "ENTORNO"):
                self.assertIn(heading, lines, "%s has the section %s" % (name, heading))
            for word in words:
                self.assertIn(word, text, "%s's page names %s" % (name, word))

    def test_man_finds_the_pages_beside_the_programs_on_the_path(self):
        if shutil.which("man") is None:
            self.skipTest("man is not installed")
        env = {k: v for k, v in os.environ.items() if k != "MANPATH"}
        env["PATH"] = os.path.join(prefix, "bin") + os.pathsep + env.get("PATH", "/usr/bin:/bin")
        for name in installed_programs():
            out = subprocess.run(["man", "-w", name], capture_output=True, env=env, timeout=30)
            self.assertEqual(out.returncode, 0, out.stderr)
            self.assertEqual(os.path.realpath(out.stdout.decode().strip()), os.path.realpath(manual_page(name)))


class HelpAndVersion(unittest.TestCase):
    """--help, --version and a refused argument, for every installed program."""

    TRANS = b" 9            1\r\n"

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="kav-work-")
        with open(os.path.join(self.folder, "TRANS"), "wb") as f:
            f.write(self.TRANS)
        # Standard input is a terminal of the test's own, so that a program that started its
        # console would find one, and would wait for a key there.
        self.master, self.slave = os.openpty()
        self.termios_before = termios.tcgetattr(self.slave)

    def tearDown(self):
        os.close(self.master)
        os.close(self.slave)
        shutil.rmtree(self.folder, ignore_errors=True)

    def run_program(self, name, *arguments):
        out = subprocess.run([installed(name)] + list(arguments), stdin=self.slave, capture_output=True,
                             cwd=self.folder, timeout=10)
        return out.returncode, out.stdout.decode("utf-8"), out.stderr.decode("utf-8")

    def assert_untouched(self, what):
        with open(os.path.join(self.folder, "TRANS"), "rb") as f:
            self.assertEqual(f.read(), self.TRANS, "%s: TRANS untouched" % what)
        self.assertEqual(os.listdir(self.folder), ["TRANS"], "%s: no file made" % what)
        self.assertEqual(termios.tcgetattr(self.slave), self.termios_before, what)

    def test_help_and_version_print_to_standard_output_and_touch_nothing(self):
        suite_version = version()
        self.assertRegex(suite_version, r"^\d+\.\d+\.\d+$")
        for name in installed_programs():
            for option in ("--help", "-h"):
                status, out, err = self.run_program(name, option)
                what = "%s %s" % (name, option)
                self.assertEqual((status, err), (0, ""), what)
                self.assertTrue(out.startswith(name + ": "), what)
                self.assertIn("\nUso:\n", out, what)
                self.assertIn("  %s --version " % name, out, what)
                self.assertTrue(out.endswith("\nMás información: man %s\n" % name), what)
                self.assertNotIn("\x1b", out, "%s: no terminal control" % what)
                self.assertTrue(all(len(line) <= 79 for line in out.splitlines()), what)
                self.assert_untouched(what)
            status, out, err = self.run_program(name, "--version")
            self.assertEqual((status, out, err), (0, "%s (suite KAV) %s\n" % (name, suite_version), ""), name)
            self.assert_untouched(name + " --version")

    def test_help_of_the_interactive_programs_names_start_files_and_variables(self):
        uses = {
            "KAV": ("carpeta donde quiera trabajar", "TRANS", "graph-NNN.png", "tabla-NNN.csv", "GRAFKAV_PNG_DIR",
                    "KAV_TABLE_DIR"),
            "INVKAV": ("lo inicia KAV", "TRANS", "tabla-NNN.csv", "KAV_PROGRAM", "KAV_TABLE_DIR"),
            "GRAFKAV": ("lo inicia KAV", "TRANS", "graph-NNN.png", "KAV_PROGRAM", "GRAFKAV_PNG_DIR"),
            "TABKAV": ("lo inicia KAV", "TRANS", "tabla-NNN.csv", "KAV_PROGRAM", "KAV_TABLE_DIR"),
            "PROBKAV": ("lo inicia KAV", "TRANS", "probabilidad-NNN.png", "KAV_PROGRAM", "GRAFKAV_PNG_DIR"),
        }
        for name, words in uses.items():
            _, out, _ = self.run_program(name, "--help")
            flowing = " ".join(out.split())
            for word in words:
                self.assertIn(word, flowing, "%s --help names %s" % (name, word))

    def test_other_arguments_are_refused_on_standard_error_with_status_2(self):
        for name in installed_programs():
            arguments = [("--hlep", "opción desconocida: --hlep"), ("-x", "opción desconocida: -x")]
            if name != "numlib-eval":  # its arguments are an operation and its numbers
                arguments += [("6", "no recibe argumentos: «6»"), ("-", "no recibe argumentos: «-»")]
            for argument, message in arguments:
                status, out, err = self.run_program(name, argument)
                what = "%s %s" % (name, argument)
                self.assertEqual((status, out), (2, ""), what)
                self.assertEqual(err, "%s: %s\nPruebe «%s --help».\n" % (name, message, name), what)
                self.assert_untouched(what)

    def test_in_a_real_terminal_the_answers_are_plain_lines_and_the_terminal_is_left_alone(self):
        script = os.path.join(self.folder, ".answers.sh")
        with open(script, "w") as f:
            f.write('stty -g > .before\necho MARCA-ANTES\nfor a in --version --help --hlep; do "$1" "$a"; '
                    'echo "estado=$?"; done\nstty -g > .after\necho MARCA-DESPUES\n')
        for name in installed_programs():
            for leftover in (".before", ".after"):
                if os.path.exists(os.path.join(self.folder, leftover)):
                    os.unlink(os.path.join(self.folder, leftover))
            _, help_text, _ = self.run_program(name, "--help")
            expected = (["MARCA-ANTES", "%s (suite KAV) %s" % (name, version()), "estado=0"] +
                        [line.rstrip() for line in help_text.splitlines()] + ["estado=0"] +
                        ["%s: opción desconocida: --hlep" % name, "Pruebe «%s --help»." % name, "estado=2",
                         "MARCA-DESPUES"])
            t = Terminal("sh .answers.sh %s" % installed(name), self.folder, height=len(expected) + 5)
            try:
                self.assertEqual(t.wait_exit(), 0)
                screen = t.wait_for("MARCA-DESPUES")
                self.assertEqual(screen[:len(expected)], expected, name)
                self.assertTrue(t.tty_cooked(), name)
            finally:
                t.close()
            with open(os.path.join(self.folder, ".before")) as a, open(os.path.join(self.folder, ".after")) as b:
                self.assertEqual(a.read(), b.read(), "%s: the terminal's mode is as it was" % name)
            with open(os.path.join(self.folder, "TRANS"), "rb") as f:
                self.assertEqual(f.read(), self.TRANS, name)


class InstalledSuite(unittest.TestCase):
    """KAV from the PATH, in a folder of its own, with programs of the same names planted in
    that folder and ahead of the suite on the PATH: only the ones beside KAV may start."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="kav-lab-")
        self.marks = tempfile.mkdtemp(prefix="kav-marks-")
        self.decoys = tempfile.mkdtemp(prefix="kav-decoys-")
        decoy = DECOY.format(marks=self.marks)
        # In the working folder, decoys of every program; ahead of the suite on the PATH, of
        # the programs that KAV starts (a decoy KAV there would be the one the shell starts).
        for folder, names in ((self.folder, ("KAV", "INVKAV", "GRAFKAV", "TABKAV", "PROBKAV")),
                              (self.decoys, ("INVKAV", "GRAFKAV", "TABKAV", "PROBKAV"))):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "w") as f:
                    f.write(decoy)
                os.chmod(path, 0o755)
        self.planted = sorted(os.listdir(self.folder))
        self.terminal = None

    def tearDown(self):
        if self.terminal:
            self.terminal.close()
        for folder in (self.folder, self.marks, self.decoys):
            shutil.rmtree(folder, ignore_errors=True)

    def trans(self):
        path = os.path.join(self.folder, "TRANS")
        return open(path, "rb").read() if os.path.exists(path) else None

    def running(self, t, name):
        """The pid of the installed program `name` in the pane; fails if it is not running."""
        pid = t.program_pid(name, path=os.path.realpath(installed(name)))
        self.assertEqual(os.readlink("/proc/%d/cwd" % pid), os.path.realpath(self.folder))
        return pid

    def test_kav_from_the_path_runs_the_calculator_beside_it_and_comes_back(self):
        path = os.pathsep.join([self.decoys, os.path.join(prefix, "bin"), "/usr/bin", "/bin"])
        # The pane's shell looks KAV up on this PATH.
        t = self.terminal = Terminal("export PATH=%s; KAV" % path, self.folder, {"KAV_PROGRAM": ""})
        t.wait_for("SUITE KAV")
        self.running(t, "KAV")
        t.type_line("6")
        t.wait_for("Distribución: Normal estándar (código 6)")
        t.send_text("1")
        screen = t.wait_for("2 - Tabla de fractiles z dadas A = F(z)")
        self.assertEqual(screen[1].strip(), "DISTRIBUCION NORMAL ESTANDAR")
        self.running(t, "INVKAV")
        self.assertIsNone(self.trans(), "the calculator read and deleted the record KAV wrote")
        t.send_text("2")
        for prompt, value in (("Primer valor de área", ".05"), ("Incremento", ".05"), ("Cantidad de valores", "5")):
            t.wait_for(prompt)
            t.type_line(value)
        screen = t.wait_for("-0.67449")
        self.assertIn(" 0.05               -1.64485", screen)
        t.send_text("x")
        t.wait_for("2 - Tabla de fractiles z dadas A = F(z)")
        t.send_text("c")
        t.wait_for("SUITE KAV")
        self.running(t, "KAV")
        self.assertIsNone(self.trans(), "KAV read and deleted the record the calculator left")
        t.send_keys("Enter")
        t.wait_for("Distribución: Normal estándar (código 6)")
        t.send_text("c")
        t.wait_for("SUITE KAV")
        t.send_text("s")
        t.wait_for("¿Salir de la suite?")
        t.send_text("s")
        self.assertEqual(t.wait_exit(), 0)
        self.assertTrue(t.tty_cooked(), "the terminal is given back as it was")
        self.assertEqual(os.listdir(self.marks), [], "no planted program was started")
        self.assertEqual(sorted(os.listdir(self.folder)), self.planted, "no TRANS is left, nothing else is made")


if __name__ == "__main__":
    unittest.main()
