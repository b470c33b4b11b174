#include "invkav/binomial_section.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "invkav/binomial_probability_search.h"
#include "invkav/check_line_agreement.h"
#include "invkav/count_text.h"
#include "invkav/discrete_search_lines.h"
#include "invkav/discrete_starts.h"
#include "invkav/result_lines.h"
#include "invkav/search_outcome_lines.h"
#include "invkav/whole_number_search.h"
#include "numlib/binomial_cdf.h"
#include "numlib/noise_bounds.h"
#include "numlib/normal_quantile.h"
#include "numlib/step_halving_search.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

namespace {

constexpr WholeSearchTexts kFb = {.function = "Fb(r/n,p)",
                                  .noValueWhy = "n es demasiado grande para la simple precisión"};

// "Fb( r / n ; p ) = ", the numbers in free format, the counts with all their digits.
std::string fbText(float r, float n, float p) {
  return "Fb(" + countText(r) + "/" + countText(n) + ";" + dialogue::freeFormat(p) + ") = ";
}

std::string fbLine(float r, float n, float p) {
  return fbText(r, n, p) + dialogue::formatPicture("#.####", numlib::binomialCdf(r, n, p));
}

// The line of a p search without a value.
ResultLines probabilityOutcomeLines(numlib::SearchOutcome outcome) {
  return {outcomeLine(OutcomeSearch::BinomialProbability, outcome, {.noValueWhy = std::string(kFb.noValueWhy)}, "p",
                      kFb.function)};
}

// Fb falls as p grows from Fb(r/n,0) = 1; the scan walks right in steps of 0.1 and halves
// the step at each crossing until it is below 1E-6 (searchBinomialProbability).
ResultLines probability(const Values& v) {
  const float A = v[0], n = v[1], r = v[2];
  if (r == n) return probabilityOutcomeLines(numlib::SearchOutcome::Constant);

  // r and n stay fixed during the scan: what depends on them alone is computed once.
  const numlib::PreparedBinomialCdf Fb = numlib::prepareBinomialCdf(r, n);
  const numlib::SearchResult found = searchBinomialProbability(Fb, A);
  if (!found.usable()) return probabilityOutcomeLines(found.outcome);

  const float p = found.position;
  const double F = numlib::evaluate(Fb, p).value;
  if (contradictsCheckLine(F, A)) {
    return noSingleValueLines("p", kFb.function, p, std::nextafter(p, 2.0f));
  }
  return {"La solución es p = " + dialogue::freeFormat(p), "",
          "es decir " + fbText(r, n, p) + dialogue::formatPicture("#.#####", F)};
}

// Fb falls as n grows: from the start the walk goes down while A > Fb, else up while A ≤ Fb.
ResultLines sampleSize(const Values& v) {
  const float A = v[0], r = v[1], p = v[2];
  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) return {noNormalStartLine()};
  const WholeSearchLimits limits;
  const WholeSearchResult result =
      wholeNumberSearch([&](float n) { return numlib::binomialCdf(r, n, p); }, A, numlib::Trend::Falling,
                        binomialSampleSizeStart(z, r, p), limits, numlib::kCountNoise);
  if (result.outcome != numlib::SearchOutcome::Found) return {wholeSearchLine(result, "n", limits, kFb)};
  return solutionPairLines(result, [&](float n) { return fbLine(r, n, p); });
}

// Fb rises with r: from the start the walk goes up while A > Fb, else down while A ≤ Fb.
ResultLines successes(const Values& v) {
  const float A = v[0], n = v[1], p = v[2];
  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) return {noNormalStartLine()};
  const WholeSearchLimits limits;
  const WholeSearchResult result =
      wholeNumberSearch([&](float r) { return numlib::binomialCdf(r, n, p); }, A, numlib::Trend::Rising,
                        binomialSuccessesStart(z, n, p), limits, numlib::kCountNoise);
  if (result.outcome != numlib::SearchOutcome::Found) return {wholeSearchLine(result, "r", limits, kFb)};
  return solutionPairLines(result, [&](float r) { return fbLine(r, n, p); });
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = Fb(r/n,p) = ", .accepts = catalogue::kOpenUnit};
constexpr Prompt kPromptN = dialogue::parameterPrompt(catalogue::kBinomialTrials);
constexpr std::string_view kPromptR = "Número dado de éxitos r = ";
constexpr Prompt kPromptP = dialogue::parameterPrompt(catalogue::kBinomialProbability);


}  // namespace

const SectionRecord& binomialSection() {
  static const SectionRecord kSection{
      .title = "          DISTRIBUCION BINOMIAL",
      .options = {"    1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)",
                  "    2 - Dada A = Fb(r/n,p), calcular p dados A, r y n",
                  "    3 - Dada A = Fb(r/n,p), calcular n dados A, r y p",
                  "    4 - Dada A = Fb(r/n,p), calcular r dados A, n y p"},
      .heading = "\n\nDISTRIBUCION BINOMIAL.",
      .dialogues =
          {
              {.intro = "  Calcularemos p, dados A, n y r.",
               .prompts = {kPromptA, kPromptN, {.text = kPromptR, .accepts = {.lower = catalogue::from(0.0), .upper = catalogue::upToEarlier(1)}}},
               .solve = probability},
              {.intro = "  Calcularemos n, dados A, r y p.",
               .prompts = {kPromptA, {.text = kPromptR, .accepts = catalogue::kNotNegative}, kPromptP},
               .solve = sampleSize},
              {.intro = "  Calcularemos r, dados A, n y p.",
               .prompts = {kPromptA, kPromptN, kPromptP},
               .solve = successes},
          },
  };
  return kSection;
}

}  // namespace invkav
