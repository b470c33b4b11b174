/*
 * Runs a body and maps each expected way out to an exit status or a return to the menu.
 */
#include "shell/program_main.h"

#include <cstdio>

#include "platform/end_of_input.h"
#include "shell/handoff.h"

namespace shell {

namespace {

int reportFailure(Session& session, const HandoffError& error) {
  session.console.releaseTerminal();
  std::fprintf(stderr, "Error: %s\n", error.what());
  std::fflush(stderr);
  return 1;
}

}  // namespace

int runProgram(Session& session, const std::function<void(Session&)>& body) {
  try {
    // The try blocks are nested because returnToMenu can itself throw HandoffError, which a
    // handler beside it would not catch.
    try {
      body(session);
      return 0;
    } catch (const platform::EndOfInput&) {
      returnToMenu(session, "1");
    }
  } catch (const HandoffError& error) {
    return reportFailure(session, error);
  }
}

}  // namespace shell
