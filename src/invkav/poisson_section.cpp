#include "invkav/poisson_section.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/distributions.h"
#include "dialogue/count_text.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "invkav/discrete_search_lines.h"
#include "invkav/result_lines.h"
#include "invkav/typed_dialogues.h"
#include "numlib/chi_square_quantile.h"
#include "numlib/models.h"
#include "numlib/noise_bounds.h"
#include "numlib/poisson_cdf.h"
#include "numlib/step_halving_refinement.h"
#include "solvers/discrete_starts.h"
#include "solvers/true_cdfs.h"
#include "solvers/whole_number_search.h"

namespace invkav {

namespace {

using dialogue::countText;

// The values each dialogue reads, in the order of its prompts.
struct MeanGiven {
  float A, r;
};
struct CountGiven {
  float A, m;
};

constexpr WholeSearchTexts kFpo = {.function = "Fpo(r/m)",
                                   .noValueWhy = "r es demasiado grande para la simple precisión"};

// "Fpo( r / m ) = ", the numbers in free format, the count with all its digits.
std::string fpoText(float r, float m) { return "Fpo(" + countText(r) + "/" + dialogue::freeFormat(m) + ") = "; }

// Half the chi-square search's answer lies below the root of Fpo(r/m) = A by less than half
// its final step, 5E−6, or by a few floats where those are wider apart: as much as the
// seventh digit m prints. The step is halved on Fpo itself (which falls as m rises, and is
// the same function: 1 − gammaCdf(m, r + 1, 1)) down to the two floats about the root, and
// the nearer one is taken: the one just below could still be a unit off in the seventh
// digit where the floats are as far apart as that unit (.6931471 for ln 2 = .69314718).
float meanNearestTheRoot(float r, float m, float A) {
  auto F = [r](float u) { return numlib::poissonCdf(r, u); };
  numlib::SearchResult s;
  s.outcome = numlib::SearchOutcome::Found;
  s.position = m;
  s.difference = static_cast<double>(A) - F(m);
  if (!(s.difference < 0.0)) return m;
  const float spacing = std::nextafter(m, std::numeric_limits<float>::infinity()) - m;
  numlib::refineBelowTolerance(F, A, s, std::fmax(5e-6f, 4.0f * spacing));
  if (s.outcome != numlib::SearchOutcome::Found) return m;
  const float above = std::nextafter(s.position, std::numeric_limits<float>::infinity());
  const double aboveDifference = static_cast<double>(A) - F(above);
  return std::fabs(aboveDifference) < std::fabs(s.difference) ? above : s.position;
}

// Fpo(r/m) = 1 − Fχ²(2m; 2r + 2), so m is half the chi-square fractile of the upper tail A.
ResultLines mean(const MeanGiven& v) {
  const float A = v.A, r = v.r;
  const float nu = static_cast<float>(2.0 * r + 2.0);
  if (std::isinf(nu)) return {"No se puede calcular: 2r + 2 pasa del mayor número de simple precisión."};
  if (static_cast<float>(1.0 - A) == 1.0f) {
    return {"No se puede calcular: A es tan pequeña que 1 - A vale 1 en simple precisión."};
  }
  const float x = numlib::chiSquareUpperQuantile(nu, A);
  if (std::isnan(x)) return {"No se puede calcular m: no existe el fractil ji-cuadrado de 1 - A."};
  const float m = meanNearestTheRoot(r, x / 2.0f, A);

  ResultLines lines = {"La solución es m = " + dialogue::freeFormat(m), ""};
  const double F = numlib::cdf(model::Poisson<float>{.m = m}, r);
  if (std::isnan(F)) {
    lines.push_back("No se puede comprobar: Fpo(r/m) no tiene valor para r tan grande.");
  } else {
    lines.push_back("es decir " + fpoText(r, m) + dialogue::formatPicture("#.####", F));
  }
  return lines;
}

// Fpo rises with r: from the start the walk goes up while Fpo < A, else down while Fpo ≥ A.
// Its highest count is 2^24 − 1, the last whose r + 1 single precision holds exactly.
ResultLines count(const CountGiven& v) {
  const float z = solvers::normalStart(v.A);
  const solvers::WholeSearchLimits limits{.highest = solvers::kLargestExactWhole - 1.0f};
  const solvers::WholeSearchResult result = solvers::wholeNumberSearch(
      [&](float r) { return solvers::searchedPoissonCdf(r, v.m); }, v.A, numlib::Trend::Rising,
      solvers::poissonCountStart(z, v.m), limits, numlib::kCountNoise);
  if (result.outcome != numlib::SearchOutcome::Found) return {wholeSearchLine(result, "r", limits, kFpo)};
  return solutionPairLines(result, [&](float r) {
    return fpoText(r, v.m) + dialogue::formatPicture("#.####", solvers::searchedPoissonCdf(r, v.m));
  });
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = Fpo(r/m) = ",
                             .accepts = catalogue::kOpenUnit};

}  // namespace

const SectionRecord& poissonSection() {
  static const SectionRecord kSection{
      .titleIndent = 8,
      .options = {"    1 - Tabla de funciones P(r), F(r), G(r), H(r), J(r)",
                  "    2 - Dada A = Fpo(r/m), calcular m dados A y r",
                  "    3 - Dada A = Fpo(r/m), calcular r dados A y m"},
      .dialogues =
          {
              solveDialogue<mean>(
                  "  Calcularemos m, dados A y r.",
                  {kPromptA, {.text = "Número dado de fallas r = ", .accepts = catalogue::kNotNegative}}),
              solveDialogue<count>("  Calcularemos r, dados A y m.",
                                   {kPromptA, dialogue::parameterPrompt(catalogue::kPoissonMean)}),
          },
  };
  return kSection;
}

}  // namespace invkav
