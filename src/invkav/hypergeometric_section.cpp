#include "invkav/hypergeometric_section.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "invkav/count_text.h"
#include "invkav/discrete_search_lines.h"
#include "invkav/discrete_starts.h"
#include "invkav/section_dialogue.h"
#include "invkav/whole_number_search.h"
#include "numlib/hypergeometric_cdf.h"
#include "numlib/normal_quantile.h"
#include "shell/dialogue.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

using platform::Console;
using shell::printLine;
using shell::printText;
using shell::promptNumber;

constexpr std::string_view kPromptA = "Probabilidad acumulada izquierda A = Fh(r/n,N,K) = ";
constexpr std::string_view kPromptPopulation = "Tamaño dado de la población N = ";
constexpr std::string_view kPromptSample = "Tamaño dado de la muestra n = ";
constexpr std::string_view kPromptK = "Número dado de éxitos en la poblacion K = ";
constexpr std::string_view kPromptShortR = "Número dado de éxitos r = ";
constexpr std::string_view kPromptLongR = "Número dado de éxitos en la muestra r = ";
constexpr std::string_view kNoValueLine = "No se puede calcular Fh(r/n,N,K): N debe ser menor que 16777216.";

// The function gives 1 for a population of 0 or less, so it rises with N only over
// positive populations; and it has no value from a population of 2^24 on.
constexpr WholeSearchLimits kPopulationLimits = {std::numeric_limits<float>::denorm_min(), kLargestExactWhole - 1.0f};

std::vector<std::string> menuLines() {
  return shell::standardMenuLines("      DISTRIBUCION HIPERGEOMETRICA",
                                  {"    1 - Tabla de funciones P(r), F(r), G(r), H(r), J(r)",
                                   "    2 - Dada A = Fh(r/n,N,K), calcular K dados A, r, n y N",
                                   "    3 - Dada A = Fh(r/n,N,K), calcular n dados A, r, N y K",
                                   "    4 - Dada A = Fh(r/n,N,K), calcular N dados A, r, n y K",
                                   "    5 - Dada A = Fh(r/n,N,K), calcular r dados A, n, N y K"});
}

// The section's own values. The distribution function floors r, n and K in them.
struct Values {
  float A = 0, N = 0, n = 0, K = 0, r = 0;

  double Fh() { return numlib::hypergeometricCdf(r, n, N, K); }
};

// Why Fh stays at 1 for every value of the searched quantity, from the floored counts.
std::string constantOneLine(std::string_view name, const Values& v) {
  std::string reason;
  if (v.n < 1.0f) {
    reason = " con n menor que 1";
  } else if (v.K < 1.0f) {
    reason = " con K menor que 1";
  } else if (v.n == 1.0f && v.K == 1.0f && v.r >= 1.0f) {
    reason = " con n = K = r = 1";
  } else {
    return "No hay solución: Fh(r/n,N,K) ≥ A para todo " + std::string(name) + ".";
  }
  return "No hay solución: Fh(r/n,N,K) = 1 para todo " + std::string(name) + reason + ".";
}

// Searches `searched` (one of the section's values) from `start` and prints the solution
// pair, or the line that says why there is none, then waits for the key.
void searchAndReport(Console& console, Values& v, float& searched, std::string_view name, Trend trend, float start,
                     const WholeSearchLimits& limits = {}) {
  const WholeSearchResult result = wholeNumberSearch(
      [&](float value) {
        searched = value;
        return v.Fh();
      },
      v.A, trend, start, limits);
  switch (result.outcome) {
    case WholeSearchOutcome::Undefined: return endWith(console, kNoValueLine);
    case WholeSearchOutcome::OutOfRange:
      // Walking on where Fh stays at or above A (towards smaller populations, larger K or
      // n, smaller r) never ends only when Fh is 1 throughout.
      return endWith(console, result.belowAtStart ? beyondLimitLine(name, result, limits) : constantOneLine(name, v));
    case WholeSearchOutcome::Found: break;
  }
  printSolutionPair(console, result, [&](float value) {
    searched = value;
    const double F = v.Fh();
    printText(console,
              "Fh(" + countText(v.r) + "/" + countText(v.n) + ";" + countText(v.N) + ";" + countText(v.K) + ") = ");
    shell::printPicture(console, "#.####", F);
  });
  shell::waitKey(console);
}

// Returns z, or NaN after printing the line that says there is none.
float normalStart(Console& console, float A) {
  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) endWith(console, kNoNormalStartLine);
  return z;
}

// Fh falls as K grows.
void successesDialogue(Console& console) {
  printLine(console, "  Calcularemos K, dados A, N, n y r.");
  printLine(console);
  Values v;
  if (!readChecked(console, kPromptA, v.A, 1, isProbability)) return;
  if (!readChecked(console, kPromptPopulation, v.N, 0, isPositive)) return;
  if (!readChecked(console, kPromptSample, v.n, 0, [&](float x) { return x > 0.0f && x <= v.N; })) return;
  if (!readChecked(console, kPromptShortR, v.r, 1, [&](float x) { return x >= 0.0f && x <= v.n; })) return;
  const float z = normalStart(console, v.A);
  if (std::isnan(z)) return;
  const float start = hypergeometricSuccessesStart(v.N, hypergeometricFraction(z, v.r, v.n));
  searchAndReport(console, v, v.K, "K", Trend::Falling, start);
}

// Fh falls as n grows.
void sampleSizeDialogue(Console& console) {
  printLine(console, "  Calcularemos n, dados A, N, K y r.");
  printLine(console);
  Values v;
  if (!readChecked(console, kPromptA, v.A, 1, isProbability)) return;
  if (!readChecked(console, kPromptPopulation, v.N, 0, isPositive)) return;
  if (!readChecked(console, kPromptK, v.K, 0, [&](float x) { return x > 0.0f && x <= v.N; })) return;
  if (!readChecked(console, kPromptLongR, v.r, 1, [&](float x) { return x >= 0.0f && x <= v.K; })) return;
  const float z = normalStart(console, v.A);
  if (std::isnan(z)) return;
  searchAndReport(console, v, v.n, "n", Trend::Falling, hypergeometricSampleSizeStart(z, v.r, v.N, v.K));
}

// Fh rises with N over positive populations.
void populationDialogue(Console& console) {
  printLine(console, "  Calcularemos N, dados A, n, K y r.");
  printLine(console);
  Values v;
  if (!readChecked(console, kPromptA, v.A, 1, isProbability)) return;
  if (!readChecked(console, kPromptSample, v.n, 0, isPositive)) return;
  if (!readChecked(console, kPromptK, v.K, 0, isPositive)) return;
  if (!readChecked(console, kPromptLongR, v.r, 1, [&](float x) { return x >= 0.0f && x <= v.K && x <= v.n; })) {
    return;
  }
  const float z = normalStart(console, v.A);
  if (std::isnan(z)) return;
  const float start = hypergeometricPopulationStart(v.K, hypergeometricFraction(z, v.r, v.n), v.n);
  searchAndReport(console, v, v.N, "N", Trend::Rising, start, kPopulationLimits);
}

// Fh rises with r.
void sampleSuccessesDialogue(Console& console) {
  printLine(console, "  Calcularemos r, dados A, n, N y K.");
  printLine(console);
  Values v;
  if (!readChecked(console, kPromptA, v.A, 1, isProbability)) return;
  if (!readChecked(console, kPromptSample, v.n, 0, isPositive)) return;
  if (!readChecked(console, kPromptPopulation, v.N, 0, [&](float x) { return x >= v.n; })) return;
  if (!readChecked(console, kPromptK, v.K, 0, [&](float x) { return x > 0.0f && x <= v.N; })) return;
  const float z = normalStart(console, v.A);
  if (std::isnan(z)) return;
  searchAndReport(console, v, v.r, "r", Trend::Rising, hypergeometricSuccessesInSampleStart(z, v.n, v.N, v.K));
}

}  // namespace

void runHypergeometricSection(shell::Session& session) {
  const std::vector<std::string> menu = menuLines();
  Console& console = session.console;
  for (;;) {
    const int option = shell::optionMenu(session, menu, 5);
    console.clear();
    printText(console, "DISTRIBUCION HIPERGEOMETRICA.");
    switch (option) {
      case 3: sampleSizeDialogue(console); break;
      case 4: populationDialogue(console); break;
      case 5: sampleSuccessesDialogue(console); break;
      default: successesDialogue(console); break;
    }
  }
}

}  // namespace invkav
