"""The terminal console itself: graphics devices, line input, window size, and the terminal
given back on every way out. A small probe program stands in for the suite's programs."""

import fcntl
import os
import pty
import select
import signal
import struct
import subprocess
import termios
import time
import unittest

from harness import SuiteTestMixin, Terminal, process_state, program, record, wait_state

PROBE = os.environ.get("KAV_CONSOLE_PROBE", os.path.join(os.path.dirname(__file__), "..", "..", "build", "tests",
                                                         "console_probe"))


class FakeTerminal:
    """A pseudo-terminal whose far end this test plays, answering the console's questions."""

    def __init__(self, args, cols=80, rows=25, xpixels=0, ypixels=0):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execv(PROBE, [PROBE] + args)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, xpixels, ypixels))
        self.output = b""

    def read_until(self, needle, timeout=10, after=None):
        """The output so far, once `needle` stands in it (after the last `after`, where given)."""

        def found():
            if after is None:
                return needle in self.output
            return after in self.output and needle in self.output[self.output.rindex(after):]

        deadline = time.monotonic() + timeout
        while not found():
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise AssertionError("%r not written; got %r" % (needle, self.output[-300:]))
            ready, _, _ = select.select([self.fd], [], [], remaining)
            if ready:
                try:
                    self.output += os.read(self.fd, 65536)
                except OSError:
                    break
        return self.output

    def send(self, data):
        os.write(self.fd, data)

    def wait(self, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                self.output += os.read(self.fd, 65536) if select.select([self.fd], [], [], 0.05)[0] else b""
            except OSError:
                pass
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                return os.waitstatus_to_exitcode(status)
        os.kill(self.pid, signal.SIGKILL)
        raise AssertionError("the probe did not end")

    def close(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
        os.close(self.fd)


class GraphicsDevices(unittest.TestCase):
    QUERY = b"\x1b_Gi=31"
    DA = b"\x1b[c"

    def run_graph(self, reply):
        t = FakeTerminal(["graphics"])
        self.addCleanup(t.close)
        t.read_until(b"TEXTO ANTES")
        t.send(b"x")
        t.read_until(self.DA)
        if reply is not None:
            t.send(reply)
        return t

    def test_kitty_when_the_terminal_answers_ok(self):
        t = self.run_graph(b"\x1b_Gi=31;OK\x1b\\\x1b[?62;22c")
        out = t.read_until(b"m=0")
        self.assertIn(b"a=T", out)
        self.assertIn(b"f=100", out)
        t.send(b"k")
        t.read_until(b"\x1b_Ga=d")  # the image is taken away on the way back
        t.read_until(b"TEXTO ANTES", timeout=5)
        t.send(b"k")
        self.assertEqual(t.wait(), 0)

    def test_sixel_when_the_device_attributes_list_it(self):
        t = self.run_graph(b"\x1b[?62;4;22c")
        out = t.read_until(b"\x1bP")
        out = t.read_until(b"\x1b\\", timeout=5)
        image = out[out.index(b"\x1bP"):]
        self.assertIn(b'"1;1;640;350', image)
        self.assertNotIn(b"a=T", out)
        t.send(b"k")
        t.send(b"k")
        self.assertEqual(t.wait(), 0)

    def test_block_picture_when_the_terminal_has_neither(self):
        t = self.run_graph(b"\x1b[?1;2c")
        out = t.read_until("LEYENDA".encode())
        self.assertNotIn(b"\x1bP", out[out.index(self.DA):])
        self.assertRegex(out, b"\xe2[\xa0-\xa3][\x80-\xbf]")  # braille cells
        t.send(b"kk")
        self.assertEqual(t.wait(), 0)

    def test_keys_typed_while_the_terminal_answers_are_kept(self):
        t = self.run_graph(b"k\x1b[?1;2c")
        # the "k" leaves the graph at once; the next key ends the probe
        t.read_until(b"TEXTO ANTES", timeout=5)
        t.send(b"z")
        self.assertEqual(t.wait(), 0)

    def test_silent_terminal_gets_the_block_picture(self):
        t = self.run_graph(None)
        t.read_until("LEYENDA".encode(), timeout=10)
        t.send(b"kk")
        self.assertEqual(t.wait(), 0)


class TrueColourPictures(unittest.TestCase):
    """A true-colour picture over the top rows of the text screen: by the kitty protocol or as
    a sixel image where the terminal answers that it has one, at the size of those rows in the
    window's pixels; none (the program draws a text picture) where it has neither."""

    DA = b"\x1b[c"

    def run_picture(self, reply, xpixels=960, ypixels=400):
        t = FakeTerminal(["picture"], xpixels=xpixels, ypixels=ypixels)
        self.addCleanup(t.close)
        t.read_until(self.DA)
        t.send(reply)
        return t

    def test_kitty_scales_the_picture_over_its_rows(self):
        t = self.run_picture(b"\x1b_Gi=31;OK\x1b\\\x1b[?62;22c")
        out = t.read_until(b"IMAGEN 960x80")  # cells of 12 x 16 pixels, 5 rows
        out = t.read_until(b"m=0;")
        image = out[out.index(b"\x1b_Ga=T"):]
        self.assertTrue(image.startswith(b"\x1b_Ga=T,f=24,s=960,v=80,c=80,r=5,C=1,q=2,m=1;"), image[:60])
        # drawn at the top-left corner, the cursor saved before and restored after
        before = out[:out.index(b"\x1b_Ga=T")]
        self.assertTrue(before.endswith(b"\x1b7\x1b[1;1H\x1b_Ga=d,d=A,q=2\x1b\\"), before[-40:])
        t.read_until(b"\x1b8")
        t.send(b"k")
        out = t.read_until(b"\x1b_Ga=d,d=A,q=2\x1b\\", after=b"m=0;")
        self.assertIn(b"QUITADA", out[out.index(b"m=0;"):])
        t.send(b"k")
        self.assertEqual(t.wait(), 0)

    def test_sixel_image_of_the_rows_pixels(self):
        t = self.run_picture(b"\x1b[?62;4;22c")
        out = t.read_until(b"IMAGEN 960x80")
        out = t.read_until(b"\x1b\\\x1b8")
        image = out[out.index(b"\x1bP"):]
        self.assertTrue(image.startswith(b'\x1bP9;1;0q"1;1;960;80#'), image[:40])
        self.assertNotIn(b"\x1b_Ga=T", out)
        t.send(b"k")
        # taken away: the screen cleared and its text drawn again
        out = t.read_until(b"IMAGEN QUITADA")
        self.assertIn(b"\x1b[2J", out[out.rindex(b"\x1b\\\x1b8"):])
        t.send(b"k")
        self.assertEqual(t.wait(), 0)

    def test_cell_size_from_the_terminals_answer_where_the_window_has_no_pixels(self):
        t = self.run_picture(b"\x1b[6;18;9t\x1b[?62;4;22c", xpixels=0, ypixels=0)
        t.read_until(b"IMAGEN 720x90")
        out = t.read_until(b"\x1b\\\x1b8")
        self.assertIn(b'"1;1;720;90#', out)
        t.send(b"kk")
        self.assertEqual(t.wait(), 0)

    def test_a_sixel_terminal_that_tells_no_cell_size_gets_no_picture(self):
        # a picture of a guessed size could cover the lines under it
        t = self.run_picture(b"\x1b[?62;4;22c", xpixels=0, ypixels=0)
        out = t.read_until(b"SIN IMAGEN")
        self.assertNotIn(b"\x1bP", out)
        t.send(b"kk")
        self.assertEqual(t.wait(), 0)

    def test_kitty_scales_whatever_the_cell_size(self):
        t = self.run_picture(b"\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", xpixels=0, ypixels=0)
        t.read_until(b"IMAGEN 800x100")
        t.read_until(b"c=80,r=5,C=1,q=2,m=1;")
        t.send(b"kk")
        self.assertEqual(t.wait(), 0)

    def test_no_picture_where_the_terminal_shows_no_images(self):
        t = self.run_picture(b"\x1b[?1;2c")
        out = t.read_until(b"SIN IMAGEN")
        self.assertNotIn(b"\x1bP", out)
        self.assertNotIn(b"\x1b_Ga=T", out)
        t.send(b"kk")
        self.assertEqual(t.wait(), 0)


class TextConsoleInTmux(SuiteTestMixin, unittest.TestCase):
    def probe(self, mode, width=80, height=25, after=None):
        command = PROBE + " " + mode
        if after:
            command += "; " + after
        t = Terminal(command, self.ws.path, {}, width, height)
        self.terminals.append(t)
        return t

    def test_graph_as_block_picture_and_text_screen_restored(self):
        t = self.probe("graphics")
        before = t.wait_for("TEXTO ANTES DE LA GRAFICA")
        t.send_text("x")
        graph = t.wait_for("LEYENDA DE LA GRAFICA")
        self.assertEqual(graph[14][9:30], "LEYENDA DE LA GRAFICA")
        self.assertTrue(any(ch >= "\u2800" and ch <= "\u28ff" for ch in graph[10]), graph[10])
        t.send_text("x")
        after = t.wait_for("TEXTO ANTES DE LA GRAFICA")
        self.assertEqual(after, before)
        t.send_text("x")
        self.assertEqual(t.wait_exit(), 0)

    def test_line_editing_keys(self):
        t = self.probe("line")
        t.wait_for("Valor =")
        t.send_text("1234")
        t.send_keys("Left", "Left", "BSpace", "Home", "Delete", "End")
        t.send_text("9")
        t.send_keys("Enter")
        t.wait_for("LEIDO [349]")
        t.send_text("x")
        self.assertEqual(t.wait_exit(), 0)

    def test_small_window_gets_a_notice_until_it_grows(self):
        t = self.probe("line", width=70, height=20)
        t.wait_for("demasiado pequeña")
        self.assertIn("70 columnas", "".join(t.screen()))
        t.resize(80, 25)
        t.wait_for("Valor =")
        t.type_line("5")
        t.wait_for("LEIDO [5]")

    def test_terminal_given_back_after_signals(self):
        for sig, keys in (("INT", ("C-c",)), ("TERM", None), ("HUP", None)):
            with self.subTest(signal=sig):
                state = os.path.join(self.ws.path, "stty-" + sig)
                t = self.probe("signal", after="stty -a > %s" % state)
                t.wait_for("ESPERANDO")
                if keys:
                    t.send_keys(*keys)
                else:
                    pid = t._tmux("display-message", "-p", "-t", "main", "#{pane_pid}").stdout.strip()
                    # the probe is the wrapper shell's child
                    child = os.popen("pgrep -P %s -f console_probe" % pid).read().split()
                    self.assertTrue(child, "probe not found")
                    os.kill(int(child[0]), getattr(signal, "SIG" + sig))
                t.wait_exit()
                deadline = time.monotonic() + 5
                while not os.path.exists(state) and time.monotonic() < deadline:
                    time.sleep(0.05)
                with open(state) as f:
                    flags = f.read().split()
                self.assertIn("icanon", flags)
                self.assertIn("echo", flags)
                self.assertNotIn("ESPERANDO", "\n".join(t.screen()), "the alternate screen was left")


class SuspendAndResume(SuiteTestMixin, unittest.TestCase):
    """Ctrl-Z stops a program, the shell gets the terminal back as it was, and fg (or SIGCONT)
    brings the program's screen back where it was."""

    PROGRAMS = [
        ("INVKAV", record(" 9"), "C - Cancelar"),
        ("GRAFKAV", record(" 7"), "C - Cancelar"),
        ("KAV", None, "SUITE KAV"),
    ]

    def interactive_shell(self):
        """bash with job control in the pane (tmux's own sh would make an orphaned process
        group, whose SIGTSTP the kernel drops)."""
        rc = os.path.join(self.ws.path, ".bashrc")
        with open(rc, "w") as f:
            f.write("PS1='kav-shell$ '\nHISTFILE=/dev/null\nexport KAV_PROGRAM=%s\n" % self.ws.recorder)
        t = Terminal("bash --rcfile %s --noediting -i" % rc, self.ws.path)
        self.terminals.append(t)
        t.wait_for("kav-shell$")
        return t

    def stop_and_resume(self, name, trans, ready, stop):
        if trans:
            self.ws.write_trans(trans)
        t = self.interactive_shell()
        t.type_line(program(name))
        before = t.wait_for(ready)
        if name == "GRAFKAV":
            t.send_text("2")
            t.wait_for("Media µ =")
            t.type_line("0")
            t.type_line("1")
            before = t.wait_until(lambda screen: any("\u2800" <= ch <= "\u28ff" for ch in screen[10]),
                                  what="the graph")
        pid = t.program_pid(name)
        stop(t, pid)
        shell = t.wait_for("Stopped")
        self.assertEqual(wait_state(pid, "T"), "T")
        time.sleep(0.3)
        self.assertEqual(process_state(pid), "T", "the stopped program runs again")
        # The shell's prompt on its own screen: the program's screen was left.
        self.assertTrue(shell[-1].startswith("kav-shell$") or "kav-shell$" in "\n".join(shell))
        self.assertNotIn(ready, "\n".join(shell))
        t.type_line("fg")
        self.assertEqual(t.wait_until(lambda screen: screen == before, what="the same screen after fg"), before)
        self.assertIn(process_state(pid), ("S", "R"))
        # It goes on taking keys: the calculator and the plotter leave to the menu.
        if name == "KAV":
            t.send_text("s")
            t.wait_for("¿Salir de la suite?")
            t.send_text("s")
            t.wait_until(lambda screen: process_state(pid) is None, what="the menu program's end")
        else:
            if name == "GRAFKAV":
                t.send_text("x")
                t.wait_for(ready)
            t.send_text("1")
            self.assertEqual(self.ws.wait_recorded(), [trans])

    def test_ctrl_z_stops_and_fg_redraws(self):
        for name, trans, ready in self.PROGRAMS:
            with self.subTest(program=name):
                self.stop_and_resume(name, trans, ready, lambda t, pid: t.send_keys("C-z"))
                self.tearDown()
                self.setUp()

    def test_tstp_signal_from_outside_then_fg_redraws(self):
        for name, trans, ready in self.PROGRAMS:
            with self.subTest(program=name):
                self.stop_and_resume(name, trans, ready, lambda t, pid: os.kill(pid, signal.SIGTSTP))
                self.tearDown()
                self.setUp()


class ResizeRedraw(SuiteTestMixin, unittest.TestCase):
    def test_graph_comes_back_after_the_window_was_too_small(self):
        self.ws.write_trans(record(" 7"))
        t = self.start("GRAFKAV")
        t.wait_for("C - Cancelar")
        t.send_text("2")
        t.wait_for("Media µ =")
        t.type_line("0")
        t.type_line("1")
        graph = t.wait_until(lambda screen: any("\u2800" <= ch <= "\u28ff" for ch in screen[10]), what="the graph")
        t.resize(60, 20)
        t.wait_until(lambda screen: "60 columnas" in " ".join(screen), what="the notice with the new size")
        t.resize(70, 22)
        t.wait_until(lambda screen: "70 columnas" in " ".join(screen), what="the notice with the size as it changes")
        t.resize(80, 25)
        self.assertEqual(t.wait_until(lambda screen: screen == graph, what="the graph as it was"), graph)
        t.send_text("x")
        menu = t.wait_for("C - Cancelar")
        t.resize(50, 10)
        t.wait_for("demasiado pequeña")
        t.resize(80, 25)
        self.assertEqual(t.wait_until(lambda screen: screen == menu, what="the text screen as it was"), menu)


class IgnoredInterrupt(SuiteTestMixin, unittest.TestCase):
    def test_an_interrupt_ignored_at_start_leaves_the_program_and_the_terminal_alone(self):
        script = os.path.join(self.ws.path, "ignore-int.sh")
        with open(script, "w") as f:
            f.write("#!/bin/sh\ntrap '' INT\nexec \"$@\"\n")
        os.chmod(script, 0o755)
        for name, trans, ready in (("INVKAV", record(" 7"), "C - Cancelar"), ("KAV", None, "SUITE KAV")):
            with self.subTest(program=name):
                if trans:
                    self.ws.write_trans(trans)
                t = Terminal(script + " " + program(name), self.ws.path, {"KAV_PROGRAM": self.ws.recorder})
                self.terminals.append(t)
                before = t.wait_for(ready)
                pid = t.program_pid(name)
                t.send_keys("C-c")
                time.sleep(0.5)
                self.assertIn(process_state(pid), ("S", "R"))
                self.assertFalse(t.tty_cooked(), "the terminal went back to cooked mode")
                self.assertEqual(t.screen(), before)
                if name == "KAV":
                    t.send_text("ss")
                    self.assertEqual(t.wait_exit(), 0)
                else:
                    t.send_text("c")
                    self.assertEqual(self.ws.wait_recorded(), [trans])


class ClosedStandardDescriptors(SuiteTestMixin, unittest.TestCase):
    """A program started with its input closed (`KAV <&-`, as a job launcher or a careless
    script does) sees the end of input at once, whatever else is closed with it."""

    CASES = [
        ("INVKAV", record(" 7"), "<&-"),
        ("GRAFKAV", record(" 9"), "<&-"),
        ("TABKAV", record(" 5"), "<&-"),
        ("INVKAV", record(" 7"), "<&- >&- 2>&-"),
        ("KAV", None, "<&-"),
    ]

    def test_closed_input_is_its_end(self):
        for name, trans, redirections in self.CASES:
            with self.subTest(program=name, redirections=redirections):
                if trans:
                    self.ws.write_trans(trans)
                env = dict(os.environ, KAV_PROGRAM=self.ws.recorder)
                result = subprocess.run(["sh", "-c", 'exec "$0" %s' % redirections, program(name)], cwd=self.ws.path,
                                        env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(self.ws.recorded(), [trans] if trans else [])
            self.tearDown()
            self.setUp()

    def test_closed_input_in_a_terminal(self):
        self.ws.write_trans(record(" 7"))
        t = Terminal(program("INVKAV") + " <&-", self.ws.path, {"KAV_PROGRAM": self.ws.recorder})
        self.terminals.append(t)
        self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(self.ws.wait_recorded(), [record(" 7")])
        self.assertTrue(t.tty_cooked())


class StalledTerminal(SuiteTestMixin, unittest.TestCase):
    """A terminal that stops reading (a frozen emulator, a stalled remote link): a signal that
    ends the program ends it, with the record left and the terminal's settings given back."""

    def test_term_ends_a_program_blocked_on_its_screen(self):
        self.ws.write_trans(record(" 6"))
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        env = dict(os.environ, KAV_PROGRAM=self.ws.recorder, TERM="xterm")
        calculator = subprocess.Popen([program("INVKAV")], cwd=self.ws.path, stdin=slave, stdout=slave, stderr=slave,
                                      env=env, start_new_session=True)
        try:
            shown = b""
            deadline = time.monotonic() + 10
            while b"C - Cancelar" not in shown and time.monotonic() < deadline:
                if select.select([master], [], [], 0.1)[0]:
                    shown += os.read(master, 65536)
            self.assertIn(b"C - Cancelar", shown)
            # A table of ten million different rows; the terminal then stops reading while the
            # pauses are answered, until the program blocks writing its screen.
            for answer in (b"2", b".0000001\r", b".0000001\r", b"1E7\r"):
                os.write(master, answer)
                time.sleep(0.1)
            os.write(master, b"\r" * 300)
            waiting_in = lambda: open("/proc/%d/wchan" % calculator.pid).read()
            deadline = time.monotonic() + 10
            while waiting_in() in ("do_sys_poll", "do_select", "0", "") and time.monotonic() < deadline:
                time.sleep(0.05)
            time.sleep(0.2)
            self.assertEqual(process_state(calculator.pid), "S")
            self.assertNotIn(waiting_in(), ("do_sys_poll", "do_select"), "the program is not blocked writing")
            calculator.send_signal(signal.SIGTERM)
            self.assertEqual(calculator.wait(timeout=10), -signal.SIGTERM)
            self.assertEqual(self.ws.trans(), record(" 6"))
            self.assertEqual(self.ws.recorded(), [])
            lflag = termios.tcgetattr(slave)[3]
            self.assertTrue(lflag & termios.ICANON and lflag & termios.ECHO, "the terminal was left in raw mode")
            self.assertFalse(fcntl.fcntl(slave, fcntl.F_GETFL) & os.O_NONBLOCK, "the terminal was left non-blocking")
        finally:
            if calculator.poll() is None:
                calculator.kill()
                calculator.wait()
            os.close(master)
            os.close(slave)


class PipedOutput(SuiteTestMixin, unittest.TestCase):
    """Output that is not a terminal shows each row as it stands on the screen, once."""

    def piped(self, name, trans, keys):
        if trans:
            self.ws.write_trans(trans)
        env = dict(os.environ, KAV_PROGRAM="/bin/true")
        result = subprocess.run([program(name)], input=keys.encode(), cwd=self.ws.path, env=env,
                                capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.decode()

    @staticmethod
    def screens(text):
        """The screens of piped output (a form feed after each but the last), as rows."""
        return [[row.rstrip() for row in screen.split("\n")[:-1]] for screen in text.split("\f")]

    @staticmethod
    def rows(screen):
        while screen and screen[-1] == "":
            screen = screen[:-1]
        return screen

    def test_a_fractile_table_reads_like_the_screen(self):
        answers = ["100", "15", ".05", ".3", "3"]
        self.ws.write_trans(record(" 7"))
        t = self.start("INVKAV")
        t.wait_for("C - Cancelar")
        t.send_text("2")
        for answer in answers:
            t.type_line(answer)
        on_screen = t.wait_for("105.780")
        t.send_text("x")
        t.wait_for("C - Cancelar")
        t.send_text("c")
        self.ws.wait_recorded()

        text = self.piped("INVKAV", record(" 7"), "2" + "".join(a + "\n" for a in answers) + "xc")
        tables = [screen for screen in self.screens(text) if any("105.780" in row for row in screen)]
        self.assertEqual(len(tables), 1, text)
        self.assertEqual(tables[0], self.rows(on_screen))
        self.assertIn("  A                  z            x", tables[0])
        self.assertIn(" 0.05               -1.64485       75.327", tables[0])

    def test_a_long_table_scrolls_out_each_row_once_in_order(self):
        # 40 rows with a pause every 15 (Enter goes on).
        text = self.piped("INVKAV", record(" 6"), "2.01\n.02\n40\n\n\nxc")
        areas = [row.split()[0] for row in text.replace("\f", "\n").split("\n") if row.startswith(" 0.")]
        self.assertEqual(areas, ["0.%02d" % (1 + 2 * i) for i in range(40) if 1 + 2 * i < 100])

    def test_the_menu_program_keeps_its_rows_and_columns(self):
        t = self.start("KAV", recorder=False)
        on_screen = t.wait_for("SUITE KAV")
        t.send_text("ss")
        t.wait_exit()
        text = self.piped("KAV", None, "ss")
        first = self.screens(text)[0]
        self.assertEqual(first, self.rows(on_screen))
        self.assertIn("      1  Binomial                C   T P   13  Pareto                  C G T P", first)


if __name__ == "__main__":
    unittest.main()
