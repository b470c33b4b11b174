#pragma once

#include <functional>

#include "dialogue/session.h"

namespace dialogue {

// Runs a program's body on its session and turns the ways out into an orderly end: the
// end of input leaves through returnToMenu with option "1" (as a user's exit does), and a
// failed hand-off step is reported on the standard error with the terminal given back,
// ending with status 1. Returns the exit status.
int runProgram(Session& session, const std::function<void(Session&)>& body);

// Reports a failed hand-off step: gives the terminal back, writes "Error: " and the message
// on the standard error, and returns the exit status 1.
int reportFailure(platform::Console& console, const HandoffError& error);

// A program of the suite as it runs for a user: the real terminal, the menu program started
// by replacing this process, the suite's hand-off file and the table and picture folders
// from the environment, and the body run through runProgram. Returns the exit status.
int runSuiteProgram(const std::function<void(Session&)>& body);

}  // namespace dialogue
