"""Drives the suite's real programs in a real terminal (tmux) for the end-to-end tests.

Each Terminal is a tmux server of its own (a private socket) with one 80 x 25 pane that runs
one command in a fresh working folder. A recorder script can stand in for the menu program
(through KAV_PROGRAM): it keeps a copy of every hand-off record it is started with.
"""

import os
import shutil
import subprocess
import tempfile
import termios
import time
import uuid

BIN_DIR = os.environ.get("KAV_BIN_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build", "bin"))
TMUX = shutil.which("tmux")

RECORDER_SCRIPT = """#!/bin/sh
# Stands in for the menu program: keeps the hand-off record it finds.
n=$(ls "{records}" | wc -l)
if [ -f TRANS ]; then cp TRANS "{records}/record-$n"; else : > "{records}/missing-$n"; fi
echo "RECORDER: menu started"
"""


def program(name):
    return os.path.abspath(os.path.join(BIN_DIR, name))


def catalogue():
    """The suite's catalogue of codes as numlib-eval prints it: a list of (code, activities,
    parameter symbols, name), activities a string of C (calculator), G (plotter), T (tables), P (probabilities)."""
    out = subprocess.run([program("numlib-eval"), "--catalogue"], capture_output=True, check=True, timeout=30)
    entries = []
    for line in out.stdout.decode("utf-8").splitlines():
        code, activities, symbols, name = line.split("\t")
        entries.append((int(code), activities, symbols.split(), name))
    return entries


def codes_served_by(letter):
    """The codes of the catalogue that the activity of the letter (C, G, T or P) serves, in order."""
    return [code for code, activities, _, _ in catalogue() if letter in activities]


def codes_not_served_by(letter):
    """The codes of the catalogue that the activity of the letter does not serve."""
    return [code for code, activities, _, _ in catalogue() if letter not in activities]


def process_state(pid):
    """The state letter of a process (R running, S sleeping, T stopped, ...), or None once gone."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return None


def wait_state(pid, states, timeout=10):
    deadline = time.monotonic() + timeout
    while True:
        state = process_state(pid)
        if state in states:
            return state
        if time.monotonic() > deadline:
            raise AssertionError("process %d is in state %r, not %r" % (pid, state, states))
        time.sleep(0.05)


def record(code_text, option="1"):
    """The hand-off record as the programs write it (the code given as its free-format text)."""
    field = code_text.ljust(14)
    return (field + option + "\r\n").encode()


class Workspace:
    """A fresh working folder with a recorder for the menu program."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="kav-e2e-")
        self.records = os.path.join(self.path, ".records")
        os.mkdir(self.records)
        self.recorder = os.path.join(self.path, ".recorder.sh")
        with open(self.recorder, "w") as f:
            f.write(RECORDER_SCRIPT.format(records=self.records))
        os.chmod(self.recorder, 0o755)

    def write_trans(self, data):
        with open(os.path.join(self.path, "TRANS"), "wb") as f:
            f.write(data)

    def trans(self):
        path = os.path.join(self.path, "TRANS")
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def recorded(self):
        """Hand-off records the recorder found, in order (None for a start without TRANS)."""
        names = sorted(os.listdir(self.records), key=lambda n: int(n.split("-")[1]))
        out = []
        for name in names:
            if name.startswith("missing"):
                out.append(None)
            else:
                with open(os.path.join(self.records, name), "rb") as f:
                    out.append(f.read())
        return out

    def wait_recorded(self, count=1, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if len(os.listdir(self.records)) >= count:
                time.sleep(0.05)
                return self.recorded()
            time.sleep(0.05)
        raise AssertionError("the menu program was not started (no record after %ss)" % timeout)

    def cleanup(self):
        shutil.rmtree(self.path, ignore_errors=True)


class Terminal:
    """One tmux pane of a given size running one command."""

    def __init__(self, command, cwd, env=None, width=80, height=25):
        self.socket = "kav-e2e-" + uuid.uuid4().hex[:12]
        self.width = width
        self.height = height
        # The options must hold before the command starts: a program may end at once.
        self._config = tempfile.NamedTemporaryFile("w", prefix="kav-tmux-", suffix=".conf", delete=False)
        self._config.write("set-option -g remain-on-exit off\nset-option -g status off\n"
                           "set-option -g history-limit 0\n")
        self._config.close()
        args = ["-f", self._config.name, "new-session", "-d", "-s", "main", "-x", str(width), "-y", str(height),
                "-c", cwd]
        for key, value in (env or {}).items():
            args += ["-e", "%s=%s" % (key, value)]
        # tmux 3.3 can lose the screen of a pane whose process has ended, so the pane never
        # ends: after the program a shell writes its exit status to a file and sleeps.
        command = command if isinstance(command, str) else " ".join(command)
        self._status_file = self._config.name + ".status"
        args.append("sh -c 'trap true INT QUIT; %s; echo $? > %s; exec sleep 100000'" % (command, self._status_file))
        self._tmux(*args)

    def _tmux(self, *args, check=True):
        return subprocess.run([TMUX, "-L", self.socket] + list(args), check=check, capture_output=True, text=True)

    def send_text(self, text):
        """Types literal text (each character one key)."""
        if text:
            self._tmux("send-keys", "-t", "main", "-l", text)

    def send_keys(self, *keys):
        """Presses named keys (Enter, Escape, Up, BSpace, F1, ...)."""
        self._tmux("send-keys", "-t", "main", *keys)

    def type_line(self, text):
        self.send_text(text)
        self.send_keys("Enter")

    def screen(self):
        out = self._tmux("capture-pane", "-p", "-t", "main").stdout
        lines = out.split("\n")[: self.height]
        return [line.rstrip() for line in lines] + [""] * (self.height - len(lines))

    def screen_with_colours(self):
        return self._tmux("capture-pane", "-p", "-e", "-t", "main").stdout

    def wait_for(self, text, timeout=10):
        """Waits until `text` shows on the screen; returns the screen."""
        deadline = time.monotonic() + timeout
        while True:
            screen = self.screen()
            if any(text in line for line in screen):
                return screen
            if time.monotonic() > deadline:
                raise AssertionError("%r did not show; the screen is:\n%s" % (text, "\n".join(screen)))
            time.sleep(0.05)

    def wait_until(self, predicate, timeout=10, what="condition"):
        deadline = time.monotonic() + timeout
        while True:
            screen = self.screen()
            if predicate(screen):
                return screen
            if time.monotonic() > deadline:
                raise AssertionError("%s not met; the screen is:\n%s" % (what, "\n".join(screen)))
            time.sleep(0.05)

    def exit_status(self):
        """The program's exit status once it has ended, else None."""
        try:
            with open(self._status_file) as f:
                text = f.read().strip()
        except FileNotFoundError:
            return None
        return int(text) if text else None

    def wait_exit(self, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            status = self.exit_status()
            if status is not None:
                return status
            time.sleep(0.05)
        raise AssertionError("the program did not end; the screen is:\n%s" % "\n".join(self.screen()))

    def pane_pid(self):
        return int(self._tmux("display-message", "-p", "-t", "main", "#{pane_pid}").stdout.strip())

    def program_pid(self, name, timeout=10, path=None):
        """The pid of the suite's program `name` running under this pane (at any depth): the
        one in the build's bin folder, or the executable at `path`."""
        path = path or program(name)
        deadline = time.monotonic() + timeout
        while True:
            pending = [self.pane_pid()]
            while pending:
                pid = pending.pop()
                try:
                    if os.readlink("/proc/%d/exe" % pid) == path:
                        return pid
                    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
                        pending += [int(child) for child in f.read().split()]
                except OSError:
                    pass
            if time.monotonic() > deadline:
                raise AssertionError("%s is not running in the pane" % name)
            time.sleep(0.05)

    def tty_cooked(self):
        """Whether the pane's terminal is in its usual (cooked) mode: line editing and echo."""
        fd = os.open(self._tmux("display-message", "-p", "-t", "main", "#{pane_tty}").stdout.strip(),
                     os.O_RDWR | os.O_NOCTTY)
        try:
            lflag = termios.tcgetattr(fd)[3]
        finally:
            os.close(fd)
        return bool(lflag & termios.ICANON) and bool(lflag & termios.ECHO)

    def resize(self, width, height):
        self._tmux("resize-window", "-t", "main", "-x", str(width), "-y", str(height))
        self.width = width
        self.height = height

    def close(self):
        self._tmux("kill-server", check=False)
        for path in (self._config.name, self._status_file):
            if os.path.exists(path):
                os.unlink(path)


class SuiteTestMixin:
    """setUp/tearDown for tests that run programs in a workspace."""

    def setUp(self):
        self.ws = Workspace()
        self.terminals = []

    def tearDown(self):
        for t in self.terminals:
            t.close()
        self.ws.cleanup()

    def start(self, name, env=None, width=80, height=25, recorder=True, before=None):
        """Starts a program of the suite; `before` is a shell command run first in the pane."""
        full_env = {"KAV_PROGRAM": self.ws.recorder} if recorder else {}
        full_env.update(env or {})
        command = program(name)
        if before:
            command = before + "; " + command
        t = Terminal(command, self.ws.path, full_env, width, height)
        self.terminals.append(t)
        return t
