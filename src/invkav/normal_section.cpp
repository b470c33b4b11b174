#include "invkav/normal_section.h"

#include <string>
#include <vector>

#include "invkav/normal_family.h"
#include "invkav/wide_quantity.h"
#include "shell/dialogue.h"
#include "shell/picture_format.h"

namespace invkav {

void runNormalSection(shell::Session& session) {
  platform::Console& console = session.console;
  // The one menu without a leading empty line and without indentation.
  const std::vector<std::string> menu = {"DISTRIBUCION NORMAL",
                                         "",
                                         "DIGITA LA OPCION",
                                         "",
                                         "1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                                         "",
                                         "2 - Tabla de fractiles x dadas A = F(x)",
                                         "",
                                         "C - Cancelar"};
  float mu = 0;
  float sigma = 0;

  shell::FractileTableSpec table;
  table.title = "DISTRIBUCION NORMAL";
  table.headings = {{"z", kZHeadingColumn}, {"x", kXHeadingColumn}};
  table.referenceValue = [&] { return mu; };
  table.row = [&](float A, const shell::ColumnTemplates& templates) {
    const std::optional<float> z = standardFractile(A);
    if (!z) return shell::TableRow{{}, kNoFractileReason};
    const double x = static_cast<double>(mu) + static_cast<double>(sigma) * *z;
    return shell::TableRow{{zCell(*z), {kXColumn, shell::formatPicture(templates.value, singleOrWide(x))}}, {}};
  };

  for (;;) {
    shell::optionMenu(session, menu, 2);
    console.clear();
    shell::printLine(console, "DISTRIBUCION NORMAL");
    shell::printLine(console);
    shell::printLine(console, "Calcularemos valores de x para distintos valores de área");
    shell::printLine(console);
    mu = shell::promptNumber(console, "Media de la distribución µ = ");
    shell::printLine(console);
    sigma = shell::promptNumber(console, "Desvío estándar σ = ");
    shell::printLine(console);
    shell::runFractileTable(session, table);
  }
}

}  // namespace invkav
