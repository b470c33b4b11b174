#include "invkav/fisher_snedecor_section.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "invkav/fisher_n1_search.h"
#include "invkav/wide_quantity.h"
#include "numlib/snedecor_cdf.h"
#include "numlib/snedecor_quantile.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

std::vector<std::string> menuLines() {
  return shell::standardMenuLines(
      "    DISTRIBUCION DE FISHER-SNEDECOR",
      {"    1 - Tabla de funciones F(y) y G(y)", "    2 - Dada A = F(y/ N1, N2=α.N1), calcular N1 dados A, y  y  α",
       "    3 - Dada A = F(y/N1,N2), calcular y dados A, N1 y N2"});
}

// The solution line, an empty line and the check line.
void printSolution(platform::Console& console, const char* literal, float y, float alpha, float N1) {
  const float N2 = alpha * N1;
  shell::printText(console, literal);
  shell::printNumber(console, N1);
  console.newline();
  shell::printLine(console);
  // N1 and N2 stand side by side, with only the blanks of the free format between them.
  shell::printText(console, "es decir F(");
  shell::printNumber(console, y);
  shell::printText(console, "/");
  shell::printNumber(console, N1);
  shell::printNumber(console, N2);
  shell::printText(console, ") = ");
  shell::printPicture(console, "#.####", numlib::snedecorCdf(y, N1, N2));
}

void numeratorDegrees(platform::Console& console) {
  shell::printLine(console, "  Calcularemos N1, dados A, y y α (N2=α.N1).");
  shell::printLine(console);
  const float A = shell::promptNumber(console, "Probabilidad acumulada izquierda A = F(y/N1,N2) = ");
  shell::printLine(console);
  if (!(A > 0 && A < 1)) return;
  const float y = shell::promptNumber(console, "Valor de la variable y = ");
  shell::printLine(console);
  if (!(y > 0)) return;
  const float alpha = shell::promptNumber(console, "Relación entre N2 y N1, α = ");
  shell::printLine(console);
  if (!(alpha > 0)) return;

  const FisherN1Result result = searchFisherN1(A, y, alpha);
  for (std::size_t k = 0; k < result.solutions.size(); ++k) {
    if (k > 0) shell::printLine(console);
    printSolution(console, k == 0 ? "La solución es N1 = " : "Otra solución es N1 = ", y, alpha, result.solutions[k]);
  }
  if (!result.line.empty()) {
    if (!result.solutions.empty()) shell::printLine(console);
    shell::printLine(console, result.line);
  }
  shell::waitKey(console);
}

shell::TableRow fractileRow(float N1, float N2, float A) {
  const float y = numlib::snedecorQuantile(N1, N2, A);
  if (!std::isfinite(y)) return {};
  if (belowSingleFractile(y, true)) return shell::TableRow{{{21, belowSingleText()}}, {}};
  return shell::TableRow{{{21, shell::freeFormat(y)}}, {}};
}

void fractileTable(shell::Session& session) {
  platform::Console& console = session.console;
  shell::printLine(console, "  Calcularemos y, dados A, N1 y N2.");
  shell::printLine(console);
  const float N1 = shell::promptNumber(console, "Grados de libertad del numerador N1 = ");
  shell::printLine(console);
  if (!(N1 > 0)) return;
  const float N2 = shell::promptNumber(console, "Grados de libertad del denominador N2 = ");
  shell::printLine(console);
  if (!(N2 > 0)) return;

  shell::FractileTableSpec table;
  table.title = "DISTRIBUCION DE FISHER-SNEDECOR";
  table.headings = {{"y", 23}};
  table.printParameterHeader = [N1, N2](platform::Console& c) {
    shell::printText(c, "N1 = ");
    shell::printNumber(c, N1);
    shell::printText(c, "   N2 = ");
    shell::printNumber(c, N2);
    c.newline();
    shell::printLine(c);
  };
  table.row = [N1, N2](float A, const shell::ColumnTemplates&) { return fractileRow(N1, N2, A); };
  shell::runFractileTable(session, table);
}

}  // namespace

void runFisherSnedecorSection(shell::Session& session) {
  const std::vector<std::string> lines = menuLines();
  for (;;) {
    const int option = shell::optionMenu(session, lines, 3);
    session.console.clear();
    shell::printText(session.console, "DISTRIBUCION DE FISHER-SNEDECOR.");
    if (option == 3) {
      fractileTable(session);
    } else {
      numeratorDegrees(session.console);
    }
  }
}

}  // namespace invkav
