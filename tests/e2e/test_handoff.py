"""The hand-off with the menu program: what each program reads, writes back and starts."""

import os
import signal
import subprocess
import tempfile
import shutil
import threading
import unittest

from harness import SuiteTestMixin, codes_not_served_by, program, record, wait_state


class CodesWithoutASection(SuiteTestMixin, unittest.TestCase):
    """A code without a section goes straight back to the menu, written back as read."""

    CASES = [
        (b" 4            1\r\n", b" 4            1\r\n"),
        (b" 2.5          1\r\n", b" 2.5          1\r\n"),
        (b"-3            1\r\n", b"-3            1\r\n"),
        (b" 23           1\r\n", b" 23           1\r\n"),
        (b" 6.5          1\r\n", b" 6.5          1\r\n"),
        (b"  0 , 0\r\n", b" 0            1\r\n"),
    ]

    def check(self, name, trans, expected):
        self.ws.write_trans(trans)
        t = self.start(name, before="echo BEFORE")
        records = self.ws.wait_recorded()
        self.assertEqual(records, [expected])
        t.wait_exit()
        self.assertEqual(t.screen()[:2], ["BEFORE", "RECORDER: menu started"],
                         "the program wrote to the screen:\n" + "\n".join(t.screen()))

    def test_calculator(self):
        for trans, expected in self.CASES + [(b" 15           1\r\n", b" 15           1\r\n"),
                                            (b" 16           1\r\n", b" 16           1\r\n")]:
            with self.subTest(trans=trans):
                self.check("INVKAV", trans, expected)
                self.tearDown()
                self.setUp()

    def test_plotter(self):
        for trans, expected in self.CASES:
            with self.subTest(trans=trans):
                self.check("GRAFKAV", trans, expected)
                self.tearDown()
                self.setUp()


class OptionWrittenOnEachExit(SuiteTestMixin, unittest.TestCase):
    """Every way out of a section writes the code back with its option."""

    def leave(self, name, code, key, option, ready):
        self.ws.write_trans(record(" " + code))
        t = self.start(name)
        t.wait_for(ready)
        if key in ("Enter", "Escape", "Space", "F1", "Up"):
            t.send_keys(key)
        else:
            t.send_text(key)
        self.assertEqual(self.ws.wait_recorded(), [record(" " + code, option)])

    def test_calculator_option_menu_keys_other_than_2_to_9(self):
        for code in ("1", "7", "17"):
            for key in ("1", "0", "C", "c", "x", "Enter", "Escape", "Space", "F1", "Up"):
                with self.subTest(code=code, key=key):
                    self.leave("INVKAV", code, key, "1", "DIGITA LA OPCION")
                    self.tearDown()
                    self.setUp()

    def test_plotter_menu_1_and_c(self):
        for key, option in (("1", "1"), ("C", "0"), ("c", "0")):
            with self.subTest(key=key):
                self.leave("GRAFKAV", "7", key, option, "C - Cancelar")
                self.tearDown()
                self.setUp()

    def test_plotter_menu_other_keys_reprint_it_in_place(self):
        self.ws.write_trans(record(" 7"))
        t = self.start("GRAFKAV")
        before = t.wait_for("C - Cancelar")
        for key in ("3", "0", "x"):
            t.send_text(key)
        t.send_keys("Enter", "Escape", "F2")
        t.send_text("1")
        self.assertEqual(self.ws.wait_recorded(), [record(" 7", "1")])
        self.assertEqual(before[1], "    DISTRIBUCION NORMAL")


class MissingOrOddHandoffFile(SuiteTestMixin, unittest.TestCase):
    def test_no_file_returns_code_zero_without_touching_the_screen(self):
        for name in ("INVKAV", "GRAFKAV"):
            with self.subTest(program=name):
                t = self.start(name, before="echo BEFORE")
                self.assertEqual(self.ws.wait_recorded(), [record(" 0")])
                t.wait_exit()
                self.assertEqual(t.screen()[:2], ["BEFORE", "RECORDER: menu started"])
                self.tearDown()
                self.setUp()

    def test_two_records_first_one_counts_and_file_is_gone(self):
        self.ws.write_trans(record(" 4") + record(" 9"))
        t = self.start("INVKAV", recorder=False, env={"KAV_PROGRAM": "/bin/true"})
        self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(self.ws.trans(), record(" 4"))

    def test_menu_program_that_cannot_be_started(self):
        self.ws.write_trans(record(" 4"))
        t = self.start("INVKAV", recorder=False, env={"KAV_PROGRAM": "/nonexistent/KAV"})
        self.assertEqual(t.wait_exit(), 1)
        screen = "".join(t.screen())  # the message wraps at column 80
        self.assertIn("/nonexistent/KAV", screen)
        self.assertIn("no existe el archivo o la carpeta", screen)

    def test_relative_menu_program_is_refused(self):
        self.ws.write_trans(record(" 4"))
        t = self.start("GRAFKAV", recorder=False, env={"KAV_PROGRAM": "KAV"})
        self.assertEqual(t.wait_exit(), 1)
        self.assertIn("ruta completa", "".join(t.screen()))


class PlotterStop(SuiteTestMixin, unittest.TestCase):
    def test_codes_without_a_graph_stop_and_leave_no_record(self):
        stop_codes = [str(code) for code in codes_not_served_by("G")]
        self.assertTrue(stop_codes)
        for code in stop_codes:
            with self.subTest(code=code):
                self.ws.write_trans(record(" " + code))
                t = self.start("GRAFKAV")
                screen = t.wait_for("Hit any key to return to system")
                self.assertTrue(any(line.startswith("STOP") for line in screen), "\n".join(screen))
                self.assertIn(code, "\n".join(screen))
                t.send_text("x")
                self.assertEqual(t.wait_exit(), 0)
                self.assertIsNone(self.ws.trans())
                self.assertEqual(self.ws.recorded(), [])
            self.tearDown()
            self.setUp()


class EndOfInput(SuiteTestMixin, unittest.TestCase):
    """Standard input that ends (here /dev/null) never makes a program spin."""

    def run_with_null_input(self, name, trans, data=None):
        if trans is not None:
            self.ws.write_trans(trans)
        env = dict(os.environ, KAV_PROGRAM=self.ws.recorder)
        stdin = subprocess.DEVNULL if data is None else None
        return subprocess.run([program(name)], cwd=self.ws.path, env=env, stdin=stdin, input=data,
                              capture_output=True, timeout=30)

    def test_sections_leave_through_the_menu_when_input_ends(self):
        cases = [
            ("INVKAV", " 1", None),             # at the option menu
            ("INVKAV", " 1", b"2\n.5\n10\n"),  # in the middle of a dialogue
            ("INVKAV", " 6", b"2\n.05\n.05\n40\n"),  # at a table's page pause
            ("GRAFKAV", " 7", None),            # at the plot menu
            ("GRAFKAV", " 7", b"2\n0\n"),       # in the middle of the dialogue
            ("GRAFKAV", " 7", b"2\n0\n1\n"),    # at the key wait after the graph
        ]
        for name, code, data in cases:
            with self.subTest(program=name, input=data):
                result = self.run_with_null_input(name, record(code), data)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(self.ws.recorded(), [record(code)])
                self.tearDown()
                self.setUp()

    def test_plotter_stop_with_no_key_to_read(self):
        result = self.run_with_null_input("GRAFKAV", record(" 3"))
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"Hit any key to return to system", result.stdout)
        self.assertIsNone(self.ws.trans())

    def test_menu_program_leaves(self):
        result = self.run_with_null_input("KAV", None)
        self.assertEqual(result.returncode, 0)
        self.assertIsNone(self.ws.trans())


class Remover:
    """Another suite's menu program, or a script, deleting TRANS over and over in the folder."""

    def __init__(self, folder):
        self.process = subprocess.Popen(["sh", "-c", "while :; do rm -f TRANS; done"], cwd=folder)

    def stop(self):
        self.process.kill()
        self.process.wait()


class TwoSuitesInOneFolder(SuiteTestMixin, unittest.TestCase):
    """Two suites in one folder (two terminals in a shared home folder): each hand-off reaches
    the program of its own suite, and TRANS deleted underneath ends no suite."""

    ROUNDS = 25

    def run_suites(self, codes_and_headings, remover):
        env = dict(os.environ)
        env.pop("KAV_PROGRAM", None)
        env.pop("KAV_SUITE", None)
        stop = Remover(self.ws.path) if remover else None
        try:
            suites = [subprocess.Popen([program("KAV")], cwd=self.ws.path, env=env, stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                      for _ in codes_and_headings]
            # Both suites' keys are in their pipes before either reads: they run side by side.
            for suite, (code, _) in zip(suites, codes_and_headings):
                suite.stdin.write(((code + "\n1c") * self.ROUNDS + "ss").encode())
                suite.stdin.close()
            results = [None] * len(suites)

            def collect(i):
                out = suites[i].stdout.read()
                err = suites[i].stderr.read()
                results[i] = (suites[i].wait(timeout=60), out.decode(), err.decode())

            readers = [threading.Thread(target=collect, args=(i,)) for i in range(len(suites))]
            for reader in readers:
                reader.start()
            for reader in readers:
                reader.join(timeout=120)
        finally:
            if stop:
                stop.stop()
        return results

    def test_each_hand_off_reaches_its_own_suite(self):
        suites = [("7", "DISTRIBUCION NORMAL"), ("9", "DISTRIBUCION GAMMA")]
        for remover in (False, True):
            with self.subTest(record_removed_underneath=remover):
                results = self.run_suites(suites, remover)
                for (code, heading), (status, out, err) in zip(suites, results):
                    self.assertEqual((status, err), (0, ""), "suite of code %s" % code)
                    # The calculator's option menu of its own distribution, once a round, and
                    # never the other suite's.
                    self.assertEqual(out.count(heading), self.ROUNDS, "suite of code %s" % code)
                    for _, other in suites:
                        if other != heading:
                            self.assertEqual(out.count(other), 0, "suite of code %s" % code)
                self.assertEqual(sorted(os.listdir(self.ws.path)), [".recorder.sh", ".records"], "a file was left behind")

    def test_a_record_removed_while_a_program_starts_is_a_missing_record(self):
        stop = Remover(self.ws.path)
        try:
            env = dict(os.environ, KAV_PROGRAM="/bin/true")
            for _ in range(300):
                result = subprocess.run([program("INVKAV")], cwd=self.ws.path, env=env, stdin=subprocess.DEVNULL,
                                        capture_output=True, timeout=30)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
        finally:
            stop.stop()


class HostileHandoffNames(SuiteTestMixin, unittest.TestCase):
    """What someone may plant under the name TRANS in a shared folder: no program writes
    through it, waits on it, or changes any file outside the working folder."""

    SHAPES = [
        ("link to a file outside", lambda name, outside: os.symlink(os.path.join(outside, "thesis.txt"), name),
         "es un enlace simbólico"),
        ("dangling link", lambda name, outside: os.symlink(os.path.join(outside, "created.txt"), name),
         "es un enlace simbólico"),
        ("named pipe", lambda name, outside: os.mkfifo(name), "es una tubería con nombre"),
        ("folder", lambda name, outside: os.mkdir(name), "es una carpeta"),
    ]
    THESIS = b" 5            1\r\nCapitulo 1. Introduccion\n"

    def setUp(self):
        super().setUp()
        self.outside = tempfile.mkdtemp(prefix="kav-e2e-outside-")
        with open(os.path.join(self.outside, "thesis.txt"), "wb") as f:
            f.write(self.THESIS)

    def tearDown(self):
        shutil.rmtree(self.outside, ignore_errors=True)
        super().tearDown()

    def assert_outside_untouched(self):
        self.assertEqual(sorted(os.listdir(self.outside)), ["thesis.txt"])
        with open(os.path.join(self.outside, "thesis.txt"), "rb") as f:
            self.assertEqual(f.read(), self.THESIS)

    def test_a_planted_name_at_start_is_refused_with_a_message(self):
        for name in ("INVKAV", "GRAFKAV", "KAV"):
            for what, plant, reason in self.SHAPES:
                with self.subTest(program=name, planted=what):
                    plant(os.path.join(self.ws.path, "TRANS"), self.outside)
                    t = self.start(name)
                    self.assertEqual(t.wait_exit(), 1)  # a named pipe would block for ever
                    screen = "".join(t.screen())  # the message wraps at column 80
                    self.assertIn("archivo de intercambio", screen)
                    self.assertIn(reason, screen)
                    self.assertTrue(t.tty_cooked(), "the terminal was left in raw mode")
                    self.assertEqual(self.ws.recorded(), [])
                    self.assert_outside_untouched()
                self.tearDown()
                self.setUp()

    def test_a_name_planted_while_a_program_runs_is_replaced_on_the_way_back(self):
        trans = os.path.join(self.ws.path, "TRANS")
        for name, key, option in (("INVKAV", "c", "1"), ("GRAFKAV", "c", "0")):
            for what, plant, reason in self.SHAPES[:3]:
                with self.subTest(program=name, planted=what):
                    self.ws.write_trans(record(" 7"))
                    t = self.start(name)
                    t.wait_for("C - Cancelar")
                    plant(trans, self.outside)
                    t.send_text(key)
                    self.assertEqual(self.ws.wait_recorded(), [record(" 7", option)])
                    self.assertFalse(os.path.islink(trans))
                    self.assert_outside_untouched()
                self.tearDown()
                self.setUp()
                trans = os.path.join(self.ws.path, "TRANS")

    def test_a_folder_planted_while_a_program_runs_ends_it_with_a_message(self):
        self.ws.write_trans(record(" 7"))
        t = self.start("INVKAV")
        t.wait_for("C - Cancelar")
        os.mkdir(os.path.join(self.ws.path, "TRANS"))
        t.send_text("c")
        self.assertEqual(t.wait_exit(), 1)
        self.assertIn("no se pudo escribir el archivo de intercambio TRANS: es una carpeta", "".join(t.screen()))
        self.assertEqual(self.ws.recorded(), [])


class RecordBackOnSignals(SuiteTestMixin, unittest.TestCase):
    """A program ended by SIGINT, SIGTERM or SIGHUP leaves the record of the distribution in
    use, as its return sequence would, without starting the menu program."""

    def start_endless_table(self):
        # h = 0: the same row for ever, fifteen at a time; only a signal ends it.
        self.ws.write_trans(record(" 6"))
        t = self.start("INVKAV")
        t.wait_for("C - Cancelar")
        t.send_text("2")
        for answer in (".5", "0", "1E7"):
            t.type_line(answer)
        t.wait_until(lambda screen: sum(line.startswith(" 0.5 ") for line in screen) >= 15, what="a page of rows")
        return t

    def test_ctrl_c_in_an_endless_table(self):
        t = self.start_endless_table()
        t.send_keys("C-c")
        t.wait_exit()
        self.assertEqual(self.ws.trans(), record(" 6"))
        self.assertEqual(self.ws.recorded(), [], "the menu program was started")
        self.assertTrue(t.tty_cooked())

    def test_term_and_hup(self):
        for sig in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=sig):
                t = self.start_endless_table()
                pid = t.program_pid("INVKAV")
                os.kill(pid, sig)
                wait_state(pid, (None,))
                self.assertEqual(self.ws.trans(), record(" 6"))
                self.assertEqual(self.ws.recorded(), [])
            self.tearDown()
            self.setUp()

    def test_ctrl_backslash_leaves_the_record_too(self):
        # Core dumps off in the pane: QUIT ends the program by its default action.
        self.ws.write_trans(record(" 6"))
        t = self.start("INVKAV", before="ulimit -c 0")
        t.wait_for("C - Cancelar")
        t.send_keys("C-\\")
        t.wait_exit()
        self.assertEqual(self.ws.trans(), record(" 6"))
        self.assertEqual(self.ws.recorded(), [], "the menu program was started")
        self.assertTrue(t.tty_cooked())

    def test_the_menu_program_leaves_its_mark(self):
        # The highlight moved from Pareto (13) to Beta (14): the signal leaves 14, which the next
        # menu program highlights.
        for sig in ("INT", "QUIT", "TERM", "HUP"):
            with self.subTest(signal=sig):
                self.ws.write_trans(record(" 13"))
                t = self.start("KAV", recorder=False, before="ulimit -c 0")
                t.wait_for("SUITE KAV")
                t.send_keys("Down")
                # The mark is armed before the highlight is shown: no wait is needed here.
                t.wait_until(lambda screen: any(" 14  Beta (0;1)" in line for line in screen), what="Beta shown")
                if sig == "INT":
                    t.send_keys("C-c")
                elif sig == "QUIT":
                    t.send_keys("C-\\")
                else:
                    os.kill(t.program_pid("KAV"), getattr(signal, "SIG" + sig))
                t.wait_exit()
                self.assertEqual(self.ws.trans(), record(" 14"))
                self.assertTrue(t.tty_cooked())
                again = self.start("KAV", recorder=False)
                again.wait_for("SUITE KAV")
                marked = again.screen_with_colours()
                again.send_text("ss")
                self.assertEqual(again.wait_exit(), 0)
                line = [row for row in marked.split("\n") if "Beta (0;1)" in row][0]
                # The highlight is the list's colours swapped: blue on grey.
                self.assertRegex(line, r"\x1b\[[0-9;]*47[0-9;]*m 14  Beta")
            self.tearDown()
            self.setUp()

    def test_ctrl_c_in_the_plotter(self):
        self.ws.write_trans(record(" 15"))
        t = self.start("GRAFKAV")
        t.wait_for("C - Cancelar")
        t.send_keys("C-c")
        t.wait_exit()
        self.assertEqual(self.ws.trans(), record(" 15"))
        self.assertEqual(self.ws.recorded(), [])

    def test_ctrl_c_at_the_plotter_stop_leaves_no_record(self):
        # The stop ends without a record; a Ctrl-C while it waits for its key ends it the same way.
        self.ws.write_trans(record(" 20"))
        t = self.start("GRAFKAV")
        t.wait_for("Hit any key to return to system")
        t.send_keys("C-c")
        t.wait_exit()
        self.assertIsNone(self.ws.trans())
        self.assertEqual(self.ws.recorded(), [])
        self.assertTrue(t.tty_cooked())


if __name__ == "__main__":
    unittest.main()
