#pragma once

namespace platform {

// The process-wide hold on the controlling terminal: raw input mode, the alternate screen,
// and the handlers that give the terminal back on every way out (normal end, exit(), exec
// of the next program, SIGINT, SIGQUIT, SIGTERM, SIGHUP, a crash signal; on a signal
// without waiting on a terminal that stopped reading) and take it again after a stop
// (SIGTSTP, SIGCONT). Signal handlers can reach only process-wide state, so this is
// the one place that keeps some; everything in it is async-signal-safe.
namespace terminal_session {

// Saves the terminal settings of `inputFd` (when it is a terminal), switches it to raw
// input (no echo, no line editing, signals kept), and installs the handlers. Idempotent.
void acquire(int inputFd, int outputFd);

// Switches the output terminal to the alternate screen; release() switches back.
void enterScreen();

// Gives the terminal back exactly as it was found. Safe to call many times and from a
// signal handler.
void release();

// A descriptor that becomes readable when the window was resized or the program was
// continued after a stop; the console drains it with takeWakeups() and redraws.
int wakeupFd();
// Returns true when a redraw is due (and clears the flag).
bool takeWakeups();

}  // namespace terminal_session

}  // namespace platform
