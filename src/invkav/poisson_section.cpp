#include "invkav/poisson_section.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "invkav/count_text.h"
#include "invkav/discrete_search_lines.h"
#include "invkav/discrete_starts.h"
#include "invkav/section_dialogue.h"
#include "invkav/whole_number_search.h"
#include "numlib/chi_square_quantile.h"
#include "numlib/gamma_cdf.h"
#include "numlib/normal_quantile.h"
#include "shell/dialogue.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

using platform::Console;
using shell::printLine;
using shell::printText;
using shell::promptNumber;

constexpr std::string_view kPromptA = "Probabilidad acumulada izquierda A = Fpo(r/m) = ";
constexpr std::string_view kNoValueLine =
    "No se puede calcular Fpo(r/m): r es demasiado grande para la simple precisión.";

std::vector<std::string> menuLines() {
  return shell::standardMenuLines(
      "        DISTRIBUCION DE POISSON",
      {"    1 - Tabla de funciones P(r), F(r), G(r), H(r), J(r)", "    2 - Dada A = Fpo(r/m), calcular m dados A y r",
       "    3 - Dada A = Fpo(r/m), calcular r dados A y m"});
}

// Fpo(r/m) = 1 − Fg(m/r+1,1): 0 for r of −1 and below, where the gamma shape is not positive.
double poissonCdf(float r, float m) { return 1.0 - numlib::gammaCdf(m, r + 1.0f, 1.0f); }

// "Fpo( r / m ) = ", the numbers in free format, the count with all its digits.
std::string fpoText(float r, float m) { return "Fpo(" + countText(r) + "/" + shell::freeFormat(m) + ") = "; }

// Fpo(r/m) = 1 − Fχ²(2m; 2r + 2), so m is half the chi-square fractile of 1 − A.
void meanDialogue(Console& console) {
  printLine(console, "  Calcularemos m, dados A y r.");
  printLine(console);
  float A = 0, r = 0;
  if (!readChecked(console, kPromptA, A, 1, isProbability)) return;
  if (!readChecked(console, "Número dado de fallas r = ", r, 1, [](float v) { return v >= 0.0f; })) return;

  const float nu = static_cast<float>(2.0 * r + 2.0);
  const float upper = static_cast<float>(1.0 - A);
  if (std::isinf(nu)) {
    return endWith(console, "No se puede calcular: 2r + 2 pasa del mayor número de simple precisión.");
  }
  if (upper == 1.0f) {
    return endWith(console, "No se puede calcular: A es tan pequeña que 1 - A vale 1 en simple precisión.");
  }
  const float x = numlib::chiSquareQuantile(nu, upper, numlib::ChiSquareVariant::WilsonHilfertyAbove100);
  if (std::isnan(x)) return endWith(console, "No se puede calcular m: no existe el fractil ji-cuadrado de 1 - A.");
  const float m = x / 2.0f;

  printText(console, "La solución es m = ");
  shell::printNumber(console, m);
  console.newline();
  printLine(console);
  const double F = poissonCdf(r, m);
  if (std::isnan(F)) return endWith(console, "No se puede comprobar: Fpo(r/m) no tiene valor para r tan grande.");
  printText(console, "es decir " + fpoText(r, m));
  shell::printPicture(console, "#.####", F);
  shell::waitKey(console);
}

// Fpo rises with r: from the start the walk goes up while Fpo < A, else down while Fpo ≥ A.
void countDialogue(Console& console) {
  printLine(console, "  Calcularemos r, dados A y m.");
  printLine(console);
  float A = 0, m = 0;
  if (!readChecked(console, kPromptA, A, 1, isProbability)) return;
  if (!readChecked(console, "Media de la variable m = ", m, 1, [](float v) { return v > 0.0f; })) return;

  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) return endWith(console, kNoNormalStartLine);
  const WholeSearchLimits limits;
  const WholeSearchResult result =
      wholeNumberSearch([&](float r) { return poissonCdf(r, m); }, A, Trend::Rising, poissonCountStart(z, m), limits);
  switch (result.outcome) {
    case WholeSearchOutcome::Undefined: return endWith(console, kNoValueLine);
    case WholeSearchOutcome::OutOfRange: return endWith(console, beyondLimitLine("r", result, limits));
    case WholeSearchOutcome::Found: break;
  }
  printSolutionPair(console, result, [&](float r) {
    const double F = poissonCdf(r, m);
    printText(console, fpoText(r, m));
    shell::printPicture(console, "#.####", F);
  });
  shell::waitKey(console);
}

}  // namespace

void runPoissonSection(shell::Session& session) {
  const std::vector<std::string> menu = menuLines();
  Console& console = session.console;
  for (;;) {
    const int option = shell::optionMenu(session, menu, 3);
    console.clear();
    printText(console, "DISTRIBUCION DE POISSON.");
    if (option == 3) {
      countDialogue(console);
    } else {
      meanDialogue(console);
    }
  }
}

}  // namespace invkav
