#include "dialogue/program_main.h"

#include <cstdio>

#include "terminal/end_of_input.h"
#include "dialogue/handoff.h"

namespace dialogue {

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

}  // namespace dialogue
