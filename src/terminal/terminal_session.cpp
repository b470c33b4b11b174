#include "terminal/terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "system/exit_record.h"

namespace platform::terminal_session {

namespace {

// Process-wide by necessity: the signal handlers below must find it.
struct State {
  int inputFd = -1;
  int outputFd = -1;
  bool installed = false;
  bool haveSaved = false;
  termios saved{};
  termios raw{};
  std::atomic<bool> rawActive{false};
  std::atomic<bool> screenActive{false};
  std::atomic<bool> redrawDue{false};
  int wakePipe[2] = {-1, -1};
  struct sigaction previous[NSIG] {};
};

State& state() {
  static State s;
  return s;
}

constexpr char kEnterScreen[] = "\x1b[?1049h\x1b[?25h";
constexpr char kLeaveScreen[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Writes what the terminal takes at once and gives up on the rest: a terminal that stops
// reading (a frozen emulator, a stalled remote link) must not hold a signal handler. The
// descriptor's open file is shared with the shell, so it is non-blocking only for the
// write.
void writeWithoutWaiting(int fd, const char* data, std::size_t size) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return;
  if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  writeAll(fd, data, size);  // a full terminal answers EAGAIN, which ends it
  if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags);
}

// Gives the terminal back. On the way out through a signal nothing waits on the terminal:
// the screen-leaving sequence goes only as far as the terminal takes it at once, and the
// saved settings are put back without waiting for the output to drain.
void releaseUnsafe(bool waitForTerminal = true) {
  State& s = state();
  if (s.screenActive.exchange(false) && s.outputFd >= 0) {
    if (waitForTerminal) {
      writeAll(s.outputFd, kLeaveScreen, sizeof kLeaveScreen - 1);
    } else {
      writeWithoutWaiting(s.outputFd, kLeaveScreen, sizeof kLeaveScreen - 1);
    }
  }
  if (s.rawActive.exchange(false) && s.haveSaved) {
    ::tcsetattr(s.inputFd, waitForTerminal ? TCSADRAIN : TCSANOW, &s.saved);
  }
}

void wake() {
  State& s = state();
  s.redrawDue = true;
  if (s.wakePipe[1] >= 0) {
    const char byte = 'w';
    [[maybe_unused]] ssize_t ignored = ::write(s.wakePipe[1], &byte, 1);
  }
}

// Gives the terminal back, then lets the signal do what it did before we were here (end
// the process, with a core dump for QUIT where they are enabled, or the sanitizer's report
// for a crash). The signals a user ends a program with (INT, QUIT, TERM, HUP) also leave
// the exit record behind (the hand-off record of an orderly exit). Nothing here waits on
// the terminal, so the signal always ends the program.
void onFatalSignal(int sig) {
  const int savedErrno = errno;
  if (sig == SIGINT || sig == SIGQUIT || sig == SIGTERM || sig == SIGHUP) writeExitRecord();
  releaseUnsafe(false);
  ::sigaction(sig, &state().previous[sig], nullptr);
  errno = savedErrno;
  ::raise(sig);  // delivered as the handler returns, when the signal is no longer blocked
}

// Ctrl-Z: gives the terminal back and stops the process by the default action of SIGTSTP,
// which the shell sees as a stopped job. Inside this handler SIGTSTP is blocked, so it is
// unblocked for the stop itself; the handler is put back only after the continue, so the
// raised signal cannot come back to it. Continued (fg, bg or SIGCONT): the terminal is taken
// again and a full redraw asked for.
void onStop(int) {
  const int savedErrno = errno;
  State& s = state();
  const bool hadScreen = s.screenActive.load();
  const bool hadRaw = s.rawActive.load();
  releaseUnsafe();

  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  struct sigaction ours {};
  ::sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigset_t before;
  ::raise(SIGTSTP);                            // pending: still blocked here
  ::sigprocmask(SIG_UNBLOCK, &stop, &before);  // the process stops here until continued
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  ::sigaction(SIGTSTP, &ours, nullptr);

  if (hadRaw && s.haveSaved) {
    ::tcsetattr(s.inputFd, TCSADRAIN, &s.raw);
    s.rawActive = true;
  }
  if (hadScreen) {
    writeAll(s.outputFd, kEnterScreen, sizeof kEnterScreen - 1);
    s.screenActive = true;
  }
  wake();
  errno = savedErrno;
}

void onWake(int) {
  const int savedErrno = errno;
  wake();
  errno = savedErrno;
}

void install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read wakes up
  ::sigaction(sig, &action, &state().previous[sig]);
}

// A signal that was ignored when the program started (nohup, a shell's trap '' INT) stays
// ignored: the program does not end on it, so its handler must not touch the terminal.
void installUnlessIgnored(int sig, void (*handler)(int)) {
  struct sigaction current {};
  if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  install(sig, handler);
}

void atExit() { releaseUnsafe(); }

}  // namespace

void acquire(int inputFd, int outputFd) {
  State& s = state();
  if (s.installed) return;
  s.installed = true;
  s.inputFd = inputFd;
  s.outputFd = outputFd;

  if (::pipe(s.wakePipe) == 0) {
    for (int& fd : s.wakePipe) {
      // Never one of the standard numbers, which the console reads as the keyboard or
      // writes as the screen (they may have been closed when the program started).
      if (fd <= STDERR_FILENO) {
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(fd);
        fd = moved;
      }
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
      ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }

  if (::isatty(inputFd) && ::tcgetattr(inputFd, &s.saved) == 0) {
    s.haveSaved = true;
    s.raw = s.saved;
    s.raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    s.raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    s.raw.c_lflag |= ISIG;
    s.raw.c_cc[VMIN] = 1;
    s.raw.c_cc[VTIME] = 0;
  }

  std::atexit(atExit);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) installUnlessIgnored(sig, onFatalSignal);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) install(sig, onFatalSignal);
  installUnlessIgnored(SIGTSTP, onStop);
  install(SIGWINCH, onWake);
  install(SIGCONT, onWake);

  if (s.haveSaved && ::tcsetattr(inputFd, TCSADRAIN, &s.raw) == 0) s.rawActive = true;
}

void enterScreen() {
  State& s = state();
  if (s.screenActive.exchange(true)) return;
  writeAll(s.outputFd, kEnterScreen, sizeof kEnterScreen - 1);
}

void release() { releaseUnsafe(); }

int wakeupFd() { return state().wakePipe[0]; }

bool takeWakeups() {
  State& s = state();
  char buffer[64];
  if (s.wakePipe[0] >= 0) {
    while (::read(s.wakePipe[0], buffer, sizeof buffer) > 0) {
    }
  }
  return s.redrawDue.exchange(false);
}

}  // namespace platform::terminal_session
