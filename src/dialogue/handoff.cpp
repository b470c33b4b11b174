#include "dialogue/handoff.h"

#include <cstdlib>
#include <string>

#include "system/exit_record.h"
#include "dialogue/suite_handoff.h"

namespace dialogue {

namespace {

// The terminal is given back where the error is caught and reported (runProgram).
[[noreturn]] void fail(const std::string& what, const std::string& path, const std::string& reason) {
  throw HandoffError("no se pudo " + what + " el archivo de intercambio " + path + ": " + reason);
}

}  // namespace

LeftRecord takeLeftRecord(const std::string& sharedPath, const std::string& suitePath) {
  LeftRecord left;
  left.path = suitePath.empty() ? sharedPath : suitePath;
  left.file = platform::claimFile(left.path, kRecordReadLimit);
  if (!left.file.found && left.file.refusal.empty() && left.file.failure.empty() && left.path != sharedPath) {
    left.path = sharedPath;
    left.file = platform::claimFile(left.path, kRecordReadLimit);
  }
  left.record = parseHandoffRecord(left.file.contents + formatHandoffRecord(0, "0"));
  return left;
}

void startSequence(Session& session) {
  session.console.setColours(7, 1);
  const LeftRecord left = takeLeftRecord(session.handoffPath, session.suiteHandoffPath);
  using Step = platform::ClaimedFile::Step;
  if (!left.file.refusal.empty()) fail("abrir", left.path, left.file.refusal);
  if (!left.file.failure.empty()) {
    fail(left.file.failedStep == Step::Read ? "leer" : "borrar", left.path, left.file.failure);
  }
  session.code = left.record.code;
  session.optionRead = left.record.option;
  // From here the record goes back even when a signal ends the program (Ctrl-C in a table
  // that only Ctrl-C can end), so the next menu program still finds the distribution in
  // use: in the shared file, since the suite ends there.
  platform::armExitRecord(session.handoffPath, formatHandoffRecord(session.code, "1"));
}

void returnToMenu(Session& session, std::string_view option) {
  const std::string record = formatHandoffRecord(session.code, option);
  // A signal while the file is written leaves this same record.
  platform::armExitRecord(session.handoffPath, record);
  const bool toSuite = !session.suiteHandoffPath.empty() && session.menu.startsSuiteMenu();
  const std::string& path = toSuite ? session.suiteHandoffPath : session.handoffPath;
  if (std::string why = platform::replaceFile(path, record); !why.empty()) fail("escribir", path, why);
  try {
    session.menu.startMenu(session.console);
  } catch (const HandoffError&) {
    if (toSuite) leaveRecordForNextSuite(path, session.handoffPath);
    throw;
  }
  std::abort();  // startMenu replaces the process or throws; it never comes back
}

void endWithoutRecord() { platform::disarmExitRecord(); }

}  // namespace dialogue
