/*
 * Takes the terminal into raw mode and onto the alternate screen, and gives both back at exit, on
 * request or on a fatal signal. One process-wide state holds the saved settings and flags that
 * tell what is currently taken. acquire() must come first, since it sets the descriptors and
 * handlers the rest relies on. Window changes reach the input loop through a pipe and a flag,
 * which takeWakeups() collects.
 */
#include "platform/terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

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
  // Indexed by signal number: the action in force before install() replaced it.
  struct sigaction previous[NSIG] {};
};

// acquire() calls this before installing a handler, so no handler has to construct the state.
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

void releaseUnsafe() {
  State& s = state();
  // The exchange lets one caller do the work; a later release, such as the one at exit, finds the
  // flag cleared and writes nothing.
  if (s.screenActive.exchange(false) && s.outputFd >= 0) {
    writeAll(s.outputFd, kLeaveScreen, sizeof kLeaveScreen - 1);
  }
  if (s.rawActive.exchange(false) && s.haveSaved) {
    ::tcsetattr(s.inputFd, TCSADRAIN, &s.saved);
  }
}

void wake() {
  State& s = state();
  // Set before the byte is written, so a reader woken by the pipe finds it. If the pipe is full
  // the byte is dropped, but the bytes already there still wake the reader.
  s.redrawDue = true;
  if (s.wakePipe[1] >= 0) {
    const char byte = 'w';
    [[maybe_unused]] ssize_t ignored = ::write(s.wakePipe[1], &byte, 1);
  }
}

// Gives the terminal back, then lets the signal do what it did before we were here (end
// the process, or the sanitizer's report for a crash).
void onFatalSignal(int sig) {
  const int savedErrno = errno;
  releaseUnsafe();
  ::sigaction(sig, &state().previous[sig], nullptr);
  // The signal stays blocked while its handler runs, so the raise takes effect on return, under
  // the action just put back.
  errno = savedErrno;
  ::raise(sig);
}

void onStop(int) {
  const int savedErrno = errno;
  State& s = state();
  const bool hadScreen = s.screenActive.load();
  const bool hadRaw = s.rawActive.load();
  releaseUnsafe();
  ::signal(SIGTSTP, SIG_DFL);
  ::raise(SIGTSTP);
  // Continued: take the terminal again and ask for a full redraw.
  struct sigaction again {};
  again.sa_handler = onStop;
  sigemptyset(&again.sa_mask);
  ::sigaction(SIGTSTP, &again, nullptr);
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

void atExit() { releaseUnsafe(); }

}  // namespace

void acquire(int inputFd, int outputFd) {
  State& s = state();
  // A second installation would save our own handlers as the previous ones, and a fatal signal
  // would then keep raising itself.
  if (s.installed) return;
  s.installed = true;
  s.inputFd = inputFd;
  s.outputFd = outputFd;

  if (::pipe(s.wakePipe) == 0) {
    // Non-blocking at both ends: a handler must not hang on a full pipe, and takeWakeups() ends
    // its loop on an empty one.
    for (int fd : s.wakePipe) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
      ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }

  // Input that is not a terminal leaves haveSaved false, and raw mode is then never set.
  if (::isatty(inputFd) && ::tcgetattr(inputFd, &s.saved) == 0) {
    s.haveSaved = true;
    s.raw = s.saved;
    s.raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    s.raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    // Keeps Ctrl-C and its like arriving as signals rather than as bytes.
    s.raw.c_lflag |= ISIG;
    s.raw.c_cc[VMIN] = 1;
    s.raw.c_cc[VTIME] = 0;
  }

  std::atexit(atExit);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    install(sig, onFatalSignal);
  }
  install(SIGTSTP, onStop);
  install(SIGWINCH, onWake);
  install(SIGCONT, onWake);

  // Comes last, when the exit hook and the handlers that undo it are in place.
  if (s.haveSaved && ::tcsetattr(inputFd, TCSADRAIN, &s.raw) == 0) s.rawActive = true;
}

void enterScreen() {
  State& s = state();
  if (s.screenActive.exchange(true)) return;
  writeAll(s.outputFd, kEnterScreen, sizeof kEnterScreen - 1);
}

bool screenEntered() { return state().screenActive.load(); }

void release() { releaseUnsafe(); }

int wakeupFd() { return state().wakePipe[0]; }

bool takeWakeups() {
  State& s = state();
  char buffer[64];
  if (s.wakePipe[0] >= 0) {
    while (::read(s.wakePipe[0], buffer, sizeof buffer) > 0) {
    }
  }
  // A signal between the draining and this exchange leaves a byte behind, which costs at most one
  // extra wakeup.
  return s.redrawDue.exchange(false);
}

}  // namespace platform::terminal_session
