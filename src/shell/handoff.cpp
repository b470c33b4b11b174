#include "shell/handoff.h"

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "shell/handoff_record.h"

namespace shell {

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
}

void returnToMenu(Session& session, std::string_view option) {
  if (std::string why = platform::writeFile(session.handoffPath, formatHandoffRecord(session.code, option));
      !why.empty()) {
    fail(session, "escribir", why);
  }
  session.menu.startMenu(session.console);
  std::abort();  // startMenu replaces the process or throws; it never comes back
}

}  // namespace shell
