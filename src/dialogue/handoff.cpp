#include "dialogue/handoff.h"

#include <cstdlib>
#include <string>

#include "system/exit_record.h"
#include "system/files.h"
#include "dialogue/handoff_record.h"

namespace dialogue {

namespace {

// Enough for any record this suite writes; what lies beyond is not part of the first
// record's code or option.
constexpr std::size_t kRecordReadLimit = 64 * 1024;

[[noreturn]] void fail(Session& session, const std::string& what, const std::string& reason) {
  session.console.releaseTerminal();
  throw HandoffError("no se pudo " + what + " el archivo de intercambio " + session.handoffPath + ": " + reason);
}

}  // namespace

void startSequence(Session& session) {
  session.console.setColours(7, 1);
  if (std::string why = platform::appendToFile(session.handoffPath, formatHandoffRecord(0, "0")); !why.empty()) {
    fail(session, "abrir", why);
  }
  std::string contents;
  if (std::string why = platform::readFileStart(session.handoffPath, contents, kRecordReadLimit); !why.empty()) {
    fail(session, "leer", why);
  }
  const HandoffRecord record = parseHandoffRecord(contents);
  session.code = record.code;
  session.optionRead = record.option;
  if (std::string why = platform::removeFile(session.handoffPath); !why.empty()) {
    fail(session, "borrar", why);
  }
  // From here the record goes back even when a signal ends the program (Ctrl-C in a table
  // that only Ctrl-C can end), so the menu program still finds the distribution in use.
  platform::armExitRecord(session.handoffPath, formatHandoffRecord(session.code, "1"));
}

void returnToMenu(Session& session, std::string_view option) {
  const std::string record = formatHandoffRecord(session.code, option);
  // A signal while the file is written leaves this same record.
  platform::armExitRecord(session.handoffPath, record);
  if (std::string why = platform::replaceFile(session.handoffPath, record); !why.empty()) {
    fail(session, "escribir", why);
  }
  session.menu.startMenu(session.console);
  std::abort();  // startMenu replaces the process or throws; it never comes back
}

void endWithoutRecord() { platform::disarmExitRecord(); }

}  // namespace dialogue
