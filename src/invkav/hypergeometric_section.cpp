#include "invkav/hypergeometric_section.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "invkav/count_text.h"
#include "invkav/discrete_search_lines.h"
#include "invkav/discrete_starts.h"
#include "invkav/result_lines.h"
#include "invkav/search_outcome_lines.h"
#include "invkav/whole_number_search.h"
#include "numlib/hypergeometric_cdf.h"
#include "numlib/noise_bounds.h"
#include "numlib/normal_quantile.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

namespace {

constexpr WholeSearchTexts kFh = {.function = "Fh(r/n,N,K)", .noValueWhy = "N debe ser menor que 16777216"};

// The function gives 1 for a population of 0 or less, so it rises with N only over
// positive populations; and it has no value from a population of 2^24 on.
constexpr WholeSearchLimits kPopulationLimits = {std::numeric_limits<float>::denorm_min(), kLargestExactWhole - 1.0f};

// The section's own values. The distribution function floors r, n and K in them.
struct Counts {
  float A = 0, N = 0, n = 0, K = 0, r = 0;

  double Fh() { return numlib::hypergeometricCdf(r, n, N, K); }
};

// Why Fh stays at 1 for every value of the searched quantity, from the floored counts; where
// they do not show it, that Fh stays at or above A.
OutcomeFacts constantOneFacts(const Counts& v) {
  const std::string function(kFh.function);
  if (v.n < 1.0f) return {.constant = function + " = 1", .condition = " con n menor que 1"};
  if (v.K < 1.0f) return {.constant = function + " = 1", .condition = " con K menor que 1"};
  if (v.n == 1.0f && v.K == 1.0f && v.r >= 1.0f) {
    return {.constant = function + " = 1", .condition = " con n = K = r = 1"};
  }
  return {.constant = function + " ≥ A"};
}

// Searches `searched` (one of the section's values) from `start`: the solution pair, or
// the line that says why there is none.
ResultLines searchLines(Counts& v, float& searched, std::string_view name, numlib::Trend trend, float start,
                        const WholeSearchLimits& limits = {}) {
  const WholeSearchResult result = wholeNumberSearch(
      [&](float value) {
        searched = value;
        return v.Fh();
      },
      v.A, trend, start, limits, numlib::kCountNoise);
  // Walking on where Fh stays at or above A (towards smaller populations, larger K or n,
  // smaller r) never ends only when Fh is 1 throughout.
  if (result.outcome == numlib::SearchOutcome::OutOfRange && !result.belowAtStart) {
    return {outcomeLine(OutcomeSearch::WholeNumber, numlib::SearchOutcome::Constant, constantOneFacts(v), name,
                        kFh.function)};
  }
  if (result.outcome != numlib::SearchOutcome::Found) return {wholeSearchLine(result, name, limits, kFh)};
  return solutionPairLines(result, [&](float value) {
    searched = value;
    const double F = v.Fh();
    return "Fh(" + countText(v.r) + "/" + countText(v.n) + ";" + countText(v.N) + ";" + countText(v.K) +
           ") = " + dialogue::formatPicture("#.####", F);
  });
}

// The searches start from the normal fractile of A.
bool hasNormalStart(float A, float& z) {
  z = numlib::normalQuantile(A);
  return !std::isnan(z);
}

// Fh falls as K grows.
ResultLines successes(const Values& typed) {
  Counts v{.A = typed[0], .N = typed[1], .n = typed[2], .r = typed[3]};
  float z = 0;
  if (!hasNormalStart(v.A, z)) return {noNormalStartLine()};
  const float start = hypergeometricSuccessesStart(v.N, hypergeometricFraction(z, v.r, v.n));
  return searchLines(v, v.K, "K", numlib::Trend::Falling, start);
}

// Fh falls as n grows.
ResultLines sampleSize(const Values& typed) {
  Counts v{.A = typed[0], .N = typed[1], .K = typed[2], .r = typed[3]};
  float z = 0;
  if (!hasNormalStart(v.A, z)) return {noNormalStartLine()};
  return searchLines(v, v.n, "n", numlib::Trend::Falling, hypergeometricSampleSizeStart(z, v.r, v.N, v.K));
}

// Fh rises with N over positive populations.
ResultLines population(const Values& typed) {
  Counts v{.A = typed[0], .n = typed[1], .K = typed[2], .r = typed[3]};
  float z = 0;
  if (!hasNormalStart(v.A, z)) return {noNormalStartLine()};
  const float start = hypergeometricPopulationStart(v.K, hypergeometricFraction(z, v.r, v.n), v.n);
  return searchLines(v, v.N, "N", numlib::Trend::Rising, start, kPopulationLimits);
}

// Fh rises with r.
ResultLines sampleSuccesses(const Values& typed) {
  Counts v{.A = typed[0], .N = typed[2], .n = typed[1], .K = typed[3]};
  float z = 0;
  if (!hasNormalStart(v.A, z)) return {noNormalStartLine()};
  return searchLines(v, v.r, "r", numlib::Trend::Rising, hypergeometricSuccessesInSampleStart(z, v.n, v.N, v.K));
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = Fh(r/n,N,K) = ", .accepts = catalogue::kOpenUnit};
constexpr std::string_view kPromptPopulation = catalogue::kHypergeometricPopulation.prompt;
constexpr std::string_view kPromptSample = catalogue::kHypergeometricSample.prompt;
constexpr std::string_view kPromptK = catalogue::kHypergeometricSuccesses.prompt;
constexpr std::string_view kPromptLongR = "Número dado de éxitos en la muestra r = ";


}  // namespace

const SectionRecord& hypergeometricSection() {
  static const SectionRecord kSection{
      .title = "      DISTRIBUCION HIPERGEOMETRICA",
      .options = {"    1 - Tabla de funciones P(r), F(r), G(r), H(r), J(r)",
                  "    2 - Dada A = Fh(r/n,N,K), calcular K dados A, r, n y N",
                  "    3 - Dada A = Fh(r/n,N,K), calcular n dados A, r, N y K",
                  "    4 - Dada A = Fh(r/n,N,K), calcular N dados A, r, n y K",
                  "    5 - Dada A = Fh(r/n,N,K), calcular r dados A, n, N y K"},
      .heading = "DISTRIBUCION HIPERGEOMETRICA.",
      .dialogues =
          {
              {.intro = "  Calcularemos K, dados A, N, n y r.",
               .prompts = {kPromptA,
                           {.text = kPromptPopulation, .emptyLines = 0, .accepts = catalogue::kPositive},
                           {.text = kPromptSample, .emptyLines = 0, .accepts = {.lower = catalogue::above(0.0), .upper = catalogue::upToEarlier(1)}},
                           {.text = "Número dado de éxitos r = ", .accepts = {.lower = catalogue::from(0.0), .upper = catalogue::upToEarlier(1)}}},
               .solve = successes},
              {.intro = "  Calcularemos n, dados A, N, K y r.",
               .prompts = {kPromptA,
                           {.text = kPromptPopulation, .emptyLines = 0, .accepts = catalogue::kPositive},
                           {.text = kPromptK, .emptyLines = 0, .accepts = {.lower = catalogue::above(0.0), .upper = catalogue::upToEarlier(1)}},
                           {.text = kPromptLongR, .accepts = {.lower = catalogue::from(0.0), .upper = catalogue::upToEarlier(1)}}},
               .solve = sampleSize},
              {.intro = "  Calcularemos N, dados A, n, K y r.",
               .prompts = {kPromptA,
                           {.text = kPromptSample, .emptyLines = 0, .accepts = catalogue::kPositive},
                           {.text = kPromptK, .emptyLines = 0, .accepts = catalogue::kPositive},
                           {.text = kPromptLongR, .accepts = {.lower = catalogue::from(0.0), .upper = catalogue::upToEarlier(1), .alsoUpper = catalogue::upToEarlier(2)}}},
               .solve = population},
              {.intro = "  Calcularemos r, dados A, n, N y K.",
               .prompts = {kPromptA, dialogue::parameterPrompt(catalogue::kHypergeometricSample),
                           dialogue::parameterPrompt(catalogue::kHypergeometricPopulation),
                           dialogue::parameterPrompt(catalogue::kHypergeometricSuccesses)},
               .solve = sampleSuccesses},
          },
  };
  return kSection;
}

}  // namespace invkav
