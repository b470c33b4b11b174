#include "kav/suite_menu.h"

#include "catalogue/distributions.h"
#include "terminal/end_of_input.h"
#include "system/files.h"
#include "system/exit_record.h"
#include "dialogue/handoff.h"
#include "dialogue/handoff_record.h"
#include "dialogue/session.h"

namespace kav {

namespace {

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// The code of the record a program left behind, or 0 when there is none. A name that holds
// anything but a regular file (a link, a named pipe, a folder) is not read nor waited on:
// the menu program does not start. A record that cannot be taken away (a read-only folder,
// which the list then tells) is read where it stands.
int lastCode(const std::string& handoffPath, const std::string& suitePath) {
  const dialogue::LeftRecord left = dialogue::takeLeftRecord(handoffPath, suitePath);
  if (!left.file.refusal.empty()) {
    throw dialogue::HandoffError("no se pudo leer el archivo de intercambio " + left.path + ": " + left.file.refusal);
  }
  float code = left.record.code;
  if (!left.file.failure.empty()) {
    std::string contents;
    code = platform::readFileStart(left.path, contents, dialogue::kRecordReadLimit).empty()
               ? dialogue::parseHandoffRecord(contents).code
               : 0;
  }
  const catalogue::Distribution* d = catalogue::find(code);
  return d == nullptr ? 0 : d->code;
}

// What the list says, from the start, when the programs could not be handed a record.
std::string folderNotice(const std::string& handoffPath) {
  const std::string why = platform::folderWritable(folderOf(handoffPath));
  if (why.empty()) return {};
  return "No se puede escribir en esta carpeta (" + why +
         "): la calculadora, el graficador y las tablas necesitan escribir aquí el archivo TRANS.";
}

}  // namespace

const char* programName(Activity activity) {
  switch (activity) {
    case Activity::Calculator: return "INVKAV";
    case Activity::Plotter: return "GRAFKAV";
    case Activity::Tables: return "TABKAV";
    case Activity::Probabilities: return "PROBKAV";
  }
  return "INVKAV";
}

std::optional<Choice> runSuiteMenu(platform::Console& console, const std::string& handoffPath,
                                   const std::string& suitePath) {
  int selected = lastCode(handoffPath, suitePath);
  std::string notice = folderNotice(handoffPath);
  const auto marked = [&handoffPath](int code) {
    platform::armExitRecord(handoffPath, dialogue::formatHandoffRecord(static_cast<float>(code), "1"));
  };
  for (;;) {
    std::optional<Choice> choice;
    try {
      choice = runMenu(console, selected, notice, marked);
    } catch (const platform::EndOfInput&) {
      return std::nullopt;
    }
    if (!choice) return std::nullopt;
    const std::string record = dialogue::formatHandoffRecord(static_cast<float>(choice->code), "1");
    const std::string why = platform::replaceFile(suitePath.empty() ? handoffPath : suitePath, record);
    if (why.empty()) return choice;
    // The student stays in the menu and is told why the program was not started.
    notice = "No se pudo escribir el archivo de intercambio TRANS (" + why +
             "): la calculadora, el graficador y las tablas necesitan escribirlo en esta carpeta.";
    selected = choice->code;
  }
}

}  // namespace kav
