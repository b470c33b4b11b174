/*
 * Gives the terminal back and then replaces this process with the menu program: the one
 * KAV_PROGRAM names, or otherwise the suite's own, looked up with platform::programBeside. A path
 * that cannot be found or started ends in a HandoffError.
 */
#include <cstdlib>
#include <string>

#include "system/program_start.h"
#include "dialogue/session.h"

namespace dialogue {

namespace {

// The stand-in KAV_PROGRAM names, or nullptr.
const char* standIn() {
  const char* chosen = std::getenv("KAV_PROGRAM");
  return chosen != nullptr && *chosen != '\0' ? chosen : nullptr;
}

}  // namespace

std::string suiteProgramPath(const std::string& name, const std::string& shown) {
  std::string path = platform::programBeside(name);
  if (path.empty()) {
    throw HandoffError("no se pudo iniciar el programa " + shown + ": no se encontró la carpeta del programa");
  }
  return path;
}

// returnToMenu picks the hand-off file by this answer, so it must rest on the same test that
// startMenu uses.
bool ExecMenuStarter::startsSuiteMenu() const { return standIn() == nullptr; }

void ExecMenuStarter::startMenu(platform::Console& console) {
  // Whether the menu program starts or not, the terminal goes back first.
  console.releaseTerminal();
  std::string path;
  if (const char* chosen = standIn()) {
    path = chosen;
    if (path.front() != '/') {
      throw HandoffError("no se pudo iniciar el programa del menú \"" + path +
                         "\": KAV_PROGRAM debe dar una ruta completa, que empiece por /");
    }
  } else {
    path = suiteProgramPath("KAV", "del menú KAV");
  }
  // Comes back only on failure, with the reason.
  const std::string reason = platform::replaceProcess(path);
  throw HandoffError("no se pudo iniciar el programa del menú " + path + ": " + reason);
}

}  // namespace dialogue
