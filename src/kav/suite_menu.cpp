#include "kav/suite_menu.h"

#include "kav/distribution_catalogue.h"
#include "platform/end_of_input.h"
#include "platform/files.h"
#include "shell/handoff_record.h"
#include "shell/session.h"

namespace kav {

namespace {

constexpr std::size_t kRecordReadLimit = 64 * 1024;

// The code of the record a program left behind, or 0 when there is none.
int lastCode(const std::string& handoffPath) {
  std::string contents;
  if (!platform::readFileStart(handoffPath, contents, kRecordReadLimit).empty()) return 0;
  platform::removeFile(handoffPath);
  const Distribution* d = findDistribution(shell::parseHandoffRecord(contents).code);
  return d == nullptr ? 0 : d->code;
}

}  // namespace

const char* programName(Activity activity) { return activity == Activity::Calculator ? "INVKAV" : "GRAFKAV"; }

std::optional<Choice> runSuiteMenu(platform::Console& console, const std::string& handoffPath) {
  const int selected = lastCode(handoffPath);
  std::optional<Choice> choice;
  try {
    choice = runMenu(console, selected);
  } catch (const platform::EndOfInput&) {
    return std::nullopt;
  }
  if (!choice) return std::nullopt;
  const std::string record = shell::formatHandoffRecord(static_cast<float>(choice->code), "1");
  if (const std::string why = platform::writeFile(handoffPath, record); !why.empty()) {
    console.releaseTerminal();
    throw shell::HandoffError("no se pudo escribir el archivo de intercambio " + handoffPath + ": " + why);
  }
  return choice;
}

}  // namespace kav
