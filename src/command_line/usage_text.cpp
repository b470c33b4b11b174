/*
 * Lays out the help and version texts of a program from its ProgramUsage. helpText appends its
 * parts to one string; each part after the summary brings the newline that sets it off from the
 * one before, so an empty section leaves no gap. Running text goes through appendParagraph and
 * two-column lists through appendList, both wrapped to kHelpWidth.
 */
#include "command_line/usage_text.h"

#include <algorithm>
#include <vector>

#include "command_line/suite_version.h"
#include "system/utf8.h"
#include "system/word_wrap.h"

namespace command_line {

namespace {

constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;

void appendParagraph(std::string& out, std::string_view text) {
  for (const std::string& line : platform::wrapWords(text, kHelpWidth)) out += line + "\n";
}

// One row of a two-column list.
struct Row {
  // Owned, because forms() composes it on the spot; the text remains a view into the usage, which
  // must outlive the row.
  std::string name;
  std::string_view text;
};

std::vector<Row> rows(std::span<const UsageEntry> entries) {
  std::vector<Row> out;
  for (const UsageEntry& e : entries) out.push_back({std::string(e.name), e.text});
  return out;
}

// The ways of starting the program, --help and --version last, each under its full command.
std::vector<Row> forms(const ProgramUsage& usage) {
  std::vector<Row> out;
  auto add = [&](std::string_view arguments, std::string_view text) {
    out.push_back({std::string(usage.name) + (arguments.empty() ? "" : " ") + std::string(arguments), text});
  };
  for (const UsageEntry& form : usage.forms) add(form.name, form.text);
  add("--help, -h", "muestra este texto");
  add("--version", "muestra la versión de la suite");
  return out;
}

// A list in two columns, the texts wrapped beside the widest name.
void appendList(std::string& out, const std::vector<Row>& list) {
  std::size_t column = 0;
  // The column where the texts begin, counted in characters so that accented names line up. A
  // widest name of 15 characters gives 2 + 15 + 2 = 19, which leaves 60 of the 79 for the text.
  for (const Row& row : list) column = std::max(column, kIndent + platform::utf8Length(row.name) + kGap);
  for (const Row& row : list) {
    std::string line = std::string(kIndent, ' ') + row.name;
    for (const std::string& part : platform::wrapWords(row.text, kHelpWidth - static_cast<int>(column))) {
      // On the first pass this pads from the end of the name to the column; later passes start
      // from an empty line and pad the full column. The difference cannot fall below zero, since
      // the column covers the widest name.
      line += std::string(column - platform::utf8Length(line), ' ') + part;
      out += line + "\n";
      line.clear();
    }
  }
}

}  // namespace

std::string helpText(const ProgramUsage& usage, std::string_view appendix) {
  std::string out;
  appendParagraph(out, std::string(usage.name) + ": " + std::string(usage.summary));
  out += "\nUso:\n";
  appendList(out, forms(usage));
  if (!usage.menuActivity.empty()) {
    out += "\n";
    appendParagraph(out, "Normalmente lo inicia KAV con la actividad " + std::string(usage.menuActivity) +
                             ": lee de TRANS, en la carpeta actual, la distribución elegida y, al terminar, la "
                             "escribe de nuevo en TRANS e inicia el KAV de su misma carpeta (nunca lo busca en el "
                             "PATH).");
  }
  for (std::string_view paragraph : usage.paragraphs) {
    out += "\n";
    appendParagraph(out, paragraph);
  }
  if (!usage.files.empty()) {
    out += "\nArchivos:\n";
    appendList(out, rows(usage.files));
  }
  if (!usage.variables.empty()) {
    out += "\nVariables de entorno:\n";
    appendList(out, rows(usage.variables));
  }
  // Added as it stands, without wrapping, so the caller keeps its lines within the width and ends
  // it with a newline; otherwise the blank line before the last one is lost.
  if (!appendix.empty()) out += "\n" + std::string(appendix);
  out += "\nMás información: man " + std::string(usage.name) + "\n";
  return out;
}

std::string versionText(const ProgramUsage& usage) {
  return std::string(usage.name) + " (suite KAV) " + std::string(suiteVersion()) + "\n";
}

}  // namespace command_line
