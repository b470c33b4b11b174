#include "invkav/binomial_section.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/distributions.h"
#include "dialogue/count_text.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "invkav/answer_text.h"
#include "invkav/discrete_search_lines.h"
#include "invkav/result_lines.h"
#include "invkav/search_outcome_lines.h"
#include "invkav/typed_dialogues.h"
#include "numlib/binomial_cdf.h"
#include "numlib/models.h"
#include "numlib/noise_bounds.h"
#include "numlib/step_halving_search.h"
#include "solvers/binomial_probability_search.h"
#include "solvers/discrete_starts.h"
#include "solvers/true_cdfs.h"
#include "solvers/whole_number_search.h"

namespace invkav {

namespace {

using dialogue::countText;
using solvers::WholeSearchLimits;
using solvers::WholeSearchResult;

// The values each dialogue reads, in the order of its prompts.
struct ProbabilityGiven {
  float A, n, r;
};
struct SampleSizeGiven {
  float A, r, p;
};
struct SuccessesGiven {
  float A, n, p;
};

constexpr WholeSearchTexts kFb = {.function = "Fb(r/n,p)",
                                  .noValueWhy = "n es demasiado grande para la simple precisión"};

// "Fb( r / n ; p ) = ", the counts with all their digits and p as the line shows it.
std::string fbText(float r, float n, const std::string& pText) {
  return "Fb(" + countText(r) + "/" + countText(n) + ";" + pText + ") = ";
}

std::string fbLine(float r, float n, float p) {
  return fbText(r, n, dialogue::freeFormat(p)) +
         dialogue::formatPicture("#.####", solvers::searchedBinomialCdf(r, n, p));
}

// The line of a p search without a value.
ResultLines probabilityOutcomeLines(numlib::SearchOutcome outcome) {
  return {outcomeLine(OutcomeSearch::BinomialProbability, outcome, {.noValueWhy = std::string(kFb.noValueWhy)}, "p",
                      kFb.function)};
}

// Fb falls as p grows from Fb(r/n,0) = 1; the scan walks right in steps of 0.1 and halves
// the step at each crossing until it is below 1E-6 (searchBinomialProbability).
ResultLines probability(const ProbabilityGiven& v) {
  if (v.r == v.n) return probabilityOutcomeLines(numlib::SearchOutcome::Constant);

  const solvers::BinomialProbabilityResult found = solvers::searchBinomialProbability(v.r, v.n, v.A);
  if (!found.found()) return probabilityOutcomeLines(found.search.outcome);
  if (found.root.betweenFloats()) return noSingleValueLines("p", kFb.function, found.root.below, found.root.above);

  const ShownAnswer p = shownAnswer(found.root);
  const double F = solvers::trueBinomialCdf(v.r, v.n, p.value);
  return {"La solución es p = " + p.text, "",
          "es decir " + fbText(v.r, v.n, p.text) + dialogue::formatPicture("#.#####", F)};
}

// Fb falls as n grows: from the start the walk goes down while A > Fb, else up while A ≤ Fb.
ResultLines sampleSize(const SampleSizeGiven& v) {
  const float z = solvers::normalStart(v.A);
  const WholeSearchLimits limits;
  const WholeSearchResult result = solvers::wholeNumberSearch(
      [&](float n) { return solvers::searchedBinomialCdf(v.r, n, v.p); }, v.A, numlib::Trend::Falling,
      solvers::binomialSampleSizeStart(z, v.r, v.p), limits, numlib::kCountNoise);
  if (result.outcome != numlib::SearchOutcome::Found) return {wholeSearchLine(result, "n", limits, kFb)};
  return solutionPairLines(result, [&](float n) { return fbLine(v.r, n, v.p); });
}

// Fb rises with r: from the start the walk goes up while A > Fb, else down while A ≤ Fb.
ResultLines successes(const SuccessesGiven& v) {
  const float z = solvers::normalStart(v.A);
  const WholeSearchLimits limits;
  const WholeSearchResult result = solvers::wholeNumberSearch(
      [&](float r) { return solvers::searchedBinomialCdf(r, v.n, v.p); }, v.A, numlib::Trend::Rising,
      solvers::binomialSuccessesStart(z, v.n, v.p), limits, numlib::kCountNoise);
  if (result.outcome != numlib::SearchOutcome::Found) return {wholeSearchLine(result, "r", limits, kFb)};
  return solutionPairLines(result, [&](float r) { return fbLine(r, v.n, v.p); });
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = Fb(r/n,p) = ",
                             .accepts = catalogue::kOpenUnit};
constexpr Prompt kPromptN = dialogue::parameterPrompt(catalogue::kBinomialTrials);
constexpr std::string_view kPromptR = "Número dado de éxitos r = ";
constexpr Prompt kPromptP = dialogue::parameterPrompt(catalogue::kBinomialProbability);

}  // namespace

const SectionRecord& binomialSection() {
  static const SectionRecord kSection{
      .titleIndent = 10,
      .options = {"    1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)",
                  "    2 - Dada A = Fb(r/n,p), calcular p dados A, r y n",
                  "    3 - Dada A = Fb(r/n,p), calcular n dados A, r y p",
                  "    4 - Dada A = Fb(r/n,p), calcular r dados A, n y p"},
      .heading = {.emptyLinesBefore = 2},
      .dialogues =
          {
              solveDialogue<probability>(
                  "  Calcularemos p, dados A, n y r.",
                  {kPromptA,
                   kPromptN,
                   {.text = kPromptR, .accepts = {.lower = catalogue::from(0.0), .upper = catalogue::upToEarlier(1)}}}),
              solveDialogue<sampleSize>("  Calcularemos n, dados A, r y p.",
                                        {kPromptA, {.text = kPromptR, .accepts = catalogue::kNotNegative}, kPromptP}),
              solveDialogue<successes>("  Calcularemos r, dados A, n y p.", {kPromptA, kPromptN, kPromptP}),
          },
  };
  return kSection;
}

}  // namespace invkav
