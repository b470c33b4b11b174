"""The terminal console itself: graphics devices, line input, window size, and the terminal
given back on every way out. A small probe program stands in for the suite's programs."""

import fcntl
import os
import pty
import select
import signal
import struct
import termios
import time
import unittest

from harness import SuiteTestMixin, Terminal

PROBE = os.environ.get("KAV_CONSOLE_PROBE", os.path.join(os.path.dirname(__file__), "..", "..", "build", "tests",
                                                         "console_probe"))


class FakeTerminal:
    """A pseudo-terminal whose far end this test plays, answering the console's questions."""

    def __init__(self, args, cols=80, rows=25):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execv(PROBE, [PROBE] + args)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        self.output = b""

    def read_until(self, needle, timeout=10):
        deadline = time.monotonic() + timeout
        while needle not in self.output:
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


if __name__ == "__main__":
    unittest.main()
