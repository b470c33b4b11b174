#include "invkav/chi_square_section.h"

#include <cmath>
#include <string>
#include <vector>

#include "invkav/chi_square_nu_search.h"
#include "numlib/chi_square_quantile.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"
#include "shell/picture_format.h"

namespace invkav {

namespace {

std::vector<std::string> menuLines() {
  return shell::standardMenuLines(
      "       DISTRIBUCION CHI-CUADRADO",
      {"    1 - Tabla de funciones F(x), G(x), H(x) y J(x)", "    2 - Dada A = F(x/Nu), calcular Nu dados A y x",
       "    3 - Dada A = F(x/Nu), calcular x dados A y Nu"});
}

void degreesOfFreedom(platform::Console& console) {
  shell::printLine(console, "  Calcularemos Nu, dados A y x.");
  shell::printLine(console);
  const float A = shell::promptNumber(console, "Probabilidad acumulada izquierda A = F(x/Nu) = ");
  shell::printLine(console);
  if (!(A > 0 && A < 1)) return;
  const float x = shell::promptNumber(console, "Valor de la variable x = ");
  shell::printLine(console);
  if (!(x > 0)) return;

  const DegreesOfFreedomResult result = searchChiSquareNu(A, x);
  if (result.value) {
    const float Nu = *result.value;
    shell::printText(console, "La solución es Nu = ");
    shell::printNumber(console, Nu);
    console.newline();
    shell::printLine(console);
    shell::printText(console, "es decir F(");
    shell::printNumber(console, x);
    shell::printText(console, "/");
    shell::printNumber(console, Nu);
    shell::printText(console, ") = ");
    shell::printPicture(console, "#.####", chiSquareCdf(x, Nu));
  } else {
    shell::printLine(console, result.reason);
  }
  shell::waitKey(console);
}

// Above 100 degrees of freedom the quantile is the Wilson–Hilferty value itself, shown
// with three decimals.
shell::TableRow fractileRow(float Nu, float A) {
  const float X = numlib::chiSquareQuantile(Nu, A, numlib::ChiSquareVariant::Calculator);
  if (!std::isfinite(X)) return {};
  const std::string text = Nu > 100 ? shell::formatPicture("####.###", X) : shell::freeFormat(X);
  return shell::TableRow{{{21, text}}, {}};
}

void fractileTable(shell::Session& session) {
  platform::Console& console = session.console;
  shell::printLine(console, "  Calcularemos X, dados A y Nu.");
  shell::printLine(console);
  const float Nu = shell::promptNumber(console, "Número de grados de libertad Nu = ");
  shell::printLine(console);
  if (!(Nu > 0)) return;

  shell::FractileTableSpec spec;
  spec.title = "DISTRIBUCION CHI-CUADRADO";
  spec.headings = {{"X", 23}};
  spec.printParameterHeader = [Nu](platform::Console& c) {
    shell::printText(c, "Nu=");
    shell::printNumber(c, Nu);
    c.newline();
    shell::printLine(c);
  };
  spec.row = [Nu](float A, const shell::ColumnTemplates&) { return fractileRow(Nu, A); };
  shell::runFractileTable(session, spec);
}

}  // namespace

void runChiSquareSection(shell::Session& session) {
  const std::vector<std::string> lines = menuLines();
  for (;;) {
    const int option = shell::optionMenu(session, lines, 3);
    session.console.clear();
    shell::printText(session.console, "DISTRIBUCION CHI-CUADRADO.");
    if (option == 3) {
      fractileTable(session);
    } else {
      degreesOfFreedom(session.console);
    }
  }
}

}  // namespace invkav
