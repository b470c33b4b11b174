#include "invkav/poisson_section.h"

#include <cmath>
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

// Fpo(r/m) = 1 − Fχ²(2m; 2r + 2), so m is half the chi-square fractile of 1 − A.
ResultLines mean(const MeanGiven& v) {
  const float r = v.r;
  const float nu = static_cast<float>(2.0 * r + 2.0);
  const float upper = static_cast<float>(1.0 - v.A);
  if (std::isinf(nu)) return {"No se puede calcular: 2r + 2 pasa del mayor número de simple precisión."};
  if (upper == 1.0f) return {"No se puede calcular: A es tan pequeña que 1 - A vale 1 en simple precisión."};
  const float x = numlib::chiSquareQuantile(nu, upper, numlib::ChiSquareVariant::WilsonHilfertyAbove100);
  if (std::isnan(x)) return {"No se puede calcular m: no existe el fractil ji-cuadrado de 1 - A."};
  const float m = x / 2.0f;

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
