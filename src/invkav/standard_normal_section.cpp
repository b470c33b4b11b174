#include "invkav/standard_normal_section.h"

#include "invkav/normal_family.h"
#include "shell/dialogue.h"

namespace invkav {

void runStandardNormalSection(shell::Session& session) {
  platform::Console& console = session.console;
  const auto menu = shell::standardMenuLines(
      "      DISTRIBUCION NORMAL ESTANDAR",
      {"    1 - Tabla de funciones F(z), G(z), H(z), J(z)", "    2 - Tabla de fractiles z dadas A = F(z)"});

  shell::FractileTableSpec table;
  table.title = "DISTRIBUCION NORMAL ESTANDAR";
  table.headings = {{"z", kZHeadingColumn}};
  table.row = [](float A, const shell::ColumnTemplates&) {
    const std::optional<float> z = standardFractile(A);
    if (!z) return shell::TableRow{{}, kNoFractileReason};
    return shell::TableRow{{zCell(*z)}, {}};
  };

  for (;;) {
    shell::optionMenu(session, menu, 2);
    console.clear();
    shell::printLine(console, "DISTRIBUCION NORMAL ESTANDAR");
    shell::printLine(console);
    shell::printLine(console, "Calcularemos valores de z para distintos valores de área");
    shell::printLine(console);
    shell::runFractileTable(session, table);
  }
}

}  // namespace invkav
