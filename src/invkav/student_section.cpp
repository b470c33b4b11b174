#include "invkav/student_section.h"

#include <cmath>
#include <string>
#include <vector>

#include "invkav/student_nu_search.h"
#include "numlib/student_cdf.h"
#include "numlib/student_quantile.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

std::vector<std::string> menuLines() {
  return shell::standardMenuLines(
      "        DISTRIBUCION DE STUDENT",
      {"    1 - Tabla de funciones F(t) y G(t)", "    2 - Dada A = F(t/Nu), calcular Nu dados A y t",
       "    3 - Dada A = F(t/Nu), calcular t dados A y Nu"});
}

void degreesOfFreedom(platform::Console& console) {
  shell::printLine(console, "  Calcularemos Nu, dados A y t.");
  shell::printLine(console);
  const float A = shell::promptNumber(console, "Probabilidad acumulada izquierda A = F(t/Nu) = ");
  shell::printLine(console);
  if (!(A > 0 && A < 1)) return;
  const float t = shell::promptNumber(console, "Valor de la variable t = ");
  shell::printLine(console);

  const DegreesOfFreedomResult result = searchStudentNu(A, t);
  if (result.value) {
    const float Nu = *result.value;
    shell::printText(console, "La solución es Nu = ");
    shell::printNumber(console, Nu);
    console.newline();
    shell::printLine(console);
    shell::printText(console, "es decir F(");
    shell::printNumber(console, t);
    shell::printText(console, "/");
    shell::printNumber(console, Nu);
    shell::printText(console, ") = ");
    shell::printPicture(console, "#.####", numlib::studentCdf(t, Nu));
  } else {
    shell::printLine(console, result.reason);
  }
  shell::waitKey(console);
}

shell::TableRow fractileRow(float Nu, float A) {
  const float t = numlib::studentQuantile(Nu, A);
  if (!std::isfinite(t)) return {};
  return shell::TableRow{{{21, shell::freeFormat(t)}}, {}};
}

void fractileTable(shell::Session& session) {
  platform::Console& console = session.console;
  shell::printLine(console, "  Calcularemos t, dados A y Nu.");
  shell::printLine(console);
  const float Nu = shell::promptNumber(console, "Número de grados de libertad Nu = ");
  shell::printLine(console);
  if (!(Nu > 0)) return;

  shell::FractileTableSpec spec;
  spec.title = "DISTRIBUCION DE STUDENT";
  spec.headings = {{"t", 23}};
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

void runStudentSection(shell::Session& session) {
  const std::vector<std::string> lines = menuLines();
  for (;;) {
    const int option = shell::optionMenu(session, lines, 3);
    session.console.clear();
    shell::printText(session.console, "DISTRIBUCION DE STUDENT.");
    if (option == 3) {
      fractileTable(session);
    } else {
      degreesOfFreedom(session.console);
    }
  }
}

}  // namespace invkav
