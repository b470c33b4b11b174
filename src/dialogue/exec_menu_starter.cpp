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

bool ExecMenuStarter::startsSuiteMenu() const { return standIn() == nullptr; }

void ExecMenuStarter::startMenu(platform::Console& console) {
  std::string path;
  if (const char* chosen = standIn()) {
    path = chosen;
    if (path.front() != '/') {
      console.releaseTerminal();
      throw HandoffError("no se pudo iniciar el programa del menú \"" + path +
                         "\": KAV_PROGRAM debe dar una ruta completa, que empiece por /");
    }
  } else {
    path = platform::programBeside("KAV");
    if (path.empty()) {
      console.releaseTerminal();
      throw HandoffError("no se pudo iniciar el programa del menú KAV: no se encontró la carpeta del programa");
    }
  }
  console.releaseTerminal();
  const std::string reason = platform::replaceProcess(path);
  throw HandoffError("no se pudo iniciar el programa del menú " + path + ": " + reason);
}

}  // namespace dialogue
