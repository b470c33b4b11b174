#include "invkav/binomial_section.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "invkav/binomial_probability_search.h"
#include "invkav/count_text.h"
#include "invkav/discrete_search_lines.h"
#include "invkav/discrete_starts.h"
#include "invkav/float_digits_text.h"
#include "invkav/section_dialogue.h"
#include "invkav/whole_number_search.h"
#include "numlib/binomial_cdf.h"
#include "numlib/normal_quantile.h"
#include "numlib/step_halving_search.h"
#include "shell/dialogue.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

using platform::Console;
using shell::printLine;
using shell::printPicture;
using shell::printText;
using shell::promptNumber;

constexpr std::string_view kPromptA = "Probabilidad acumulada izquierda A = Fb(r/n,p) = ";
constexpr std::string_view kPromptN = "Tamaño dado de la muestra n = ";
constexpr std::string_view kPromptR = "Número dado de éxitos r = ";
constexpr std::string_view kPromptP = "Probabilidad dada de éxito p = ";
constexpr std::string_view kNoValueLine =
    "No se puede calcular Fb(r/n,p): n es demasiado grande para la simple precisión.";

std::vector<std::string> menuLines() {
  return shell::standardMenuLines(
      "          DISTRIBUCION BINOMIAL",
      {"    1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)",
       "    2 - Dada A = Fb(r/n,p), calcular p dados A, r y n", "    3 - Dada A = Fb(r/n,p), calcular n dados A, r y p",
       "    4 - Dada A = Fb(r/n,p), calcular r dados A, n y p"});
}

// "Fb( r / n ; p ) = ", the numbers in free format, the counts with all their digits.
std::string fbText(float r, float n, float p) {
  return "Fb(" + countText(r) + "/" + countText(n) + ";" + shell::freeFormat(p) + ") = ";
}

// Fb falls as p grows from Fb(r/n,0) = 1; the scan walks right in steps of 0.1 and halves
// the step at each crossing until it is below 1E-6 (searchBinomialProbability).
void probabilityDialogue(Console& console) {
  printLine(console, "  Calcularemos p, dados A, n y r.");
  printLine(console);
  float A = 0, n = 0, r = 0;
  if (!readChecked(console, kPromptA, A, 1, isProbability)) return;
  if (!readChecked(console, kPromptN, n, 1, [](float v) { return v > 0.0f; })) return;
  if (!readChecked(console, kPromptR, r, 1, [&](float v) { return v >= 0.0f && v <= n; })) return;
  if (r == n) return endWith(console, "No hay solución: Fb(r/n,p) = 1 para todo p cuando r = n.");

  // r and n stay fixed during the scan: what depends on them alone is computed once.
  const numlib::PreparedBinomialCdf Fb = numlib::prepareBinomialCdf(r, n);
  const numlib::SearchResult found = searchBinomialProbability(Fb, A);
  if (found.outcome == numlib::SearchOutcome::Undefined) return endWith(console, kNoValueLine);
  if (!found.usable()) return endWith(console, "No hay solución: Fb(r/n,p) no llega a A para ningún p.");

  const float p = found.position;
  const double F = numlib::evaluate(Fb, p).value;
  if (contradictsCheckLine(F, A)) {
    printLine(console, "No se puede dar p: ningún valor de simple precisión da Fb(r/n,p) = A.");
    return endWith(console, "La raíz está entre los valores vecinos p = " + floatDigitsText(p) +
                                " y p = " + floatDigitsText(std::nextafter(p, 2.0f)) + ".");
  }
  printText(console, "La solución es p = ");
  shell::printNumber(console, p);
  console.newline();
  printLine(console);
  printText(console, "es decir " + fbText(r, n, p));
  printPicture(console, "#.#####", F);
  shell::waitKey(console);
}

// Ends an integer search whose outcome has no solution pair; true when it had one.
bool reportFailure(Console& console, std::string_view name, const WholeSearchResult& result,
                   const WholeSearchLimits& limits) {
  switch (result.outcome) {
    case WholeSearchOutcome::Found: return true;
    case WholeSearchOutcome::Undefined: endWith(console, kNoValueLine); return false;
    case WholeSearchOutcome::OutOfRange: endWith(console, beyondLimitLine(name, result, limits)); return false;
  }
  return false;
}

// Fb falls as n grows: from the start the walk goes down while A > Fb, else up while A ≤ Fb.
void sampleSizeDialogue(Console& console) {
  printLine(console, "  Calcularemos n, dados A, r y p.");
  printLine(console);
  float A = 0, r = 0, p = 0;
  if (!readChecked(console, kPromptA, A, 1, isProbability)) return;
  if (!readChecked(console, kPromptR, r, 1, [](float v) { return v >= 0.0f; })) return;
  if (!readChecked(console, kPromptP, p, 1, isProbability)) return;

  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) return endWith(console, kNoNormalStartLine);
  const WholeSearchLimits limits;
  const WholeSearchResult result = wholeNumberSearch([&](float n) { return numlib::binomialCdf(r, n, p); }, A,
                                                     Trend::Falling, binomialSampleSizeStart(z, r, p), limits);
  if (!reportFailure(console, "n", result, limits)) return;
  printSolutionPair(console, result, [&](float n) {
    const double F = numlib::binomialCdf(r, n, p);
    printText(console, fbText(r, n, p));
    printPicture(console, "#.####", F);
  });
  shell::waitKey(console);
}

// Fb rises with r: from the start the walk goes up while A > Fb, else down while A ≤ Fb.
void successesDialogue(Console& console) {
  printLine(console, "  Calcularemos r, dados A, n y p.");
  printLine(console);
  float A = 0, n = 0, p = 0;
  if (!readChecked(console, kPromptA, A, 1, isProbability)) return;
  if (!readChecked(console, kPromptN, n, 1, [](float v) { return v > 0.0f; })) return;
  if (!readChecked(console, kPromptP, p, 1, isProbability)) return;

  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) return endWith(console, kNoNormalStartLine);
  const WholeSearchLimits limits;
  const WholeSearchResult result = wholeNumberSearch([&](float r) { return numlib::binomialCdf(r, n, p); }, A,
                                                     Trend::Rising, binomialSuccessesStart(z, n, p), limits);
  if (!reportFailure(console, "r", result, limits)) return;
  printSolutionPair(console, result, [&](float r) {
    const double F = numlib::binomialCdf(r, n, p);
    printText(console, fbText(r, n, p));
    printPicture(console, "#.####", F);
  });
  shell::waitKey(console);
}

}  // namespace

void runBinomialSection(shell::Session& session) {
  const std::vector<std::string> menu = menuLines();
  Console& console = session.console;
  for (;;) {
    const int option = shell::optionMenu(session, menu, 4);
    console.clear();
    printLine(console);
    printLine(console);
    printText(console, "DISTRIBUCION BINOMIAL.");
    switch (option) {
      case 3: sampleSizeDialogue(console); break;
      case 4: successesDialogue(console); break;
      default: probabilityDialogue(console); break;
    }
  }
}

}  // namespace invkav
