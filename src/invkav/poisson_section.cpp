#include "invkav/poisson_section.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "invkav/count_text.h"
#include "invkav/discrete_search_lines.h"
#include "invkav/discrete_starts.h"
#include "invkav/result_lines.h"
#include "invkav/whole_number_search.h"
#include "numlib/chi_square_quantile.h"
#include "numlib/noise_bounds.h"
#include "numlib/normal_quantile.h"
#include "numlib/poisson_cdf.h"
#include "numlib/step_halving_refinement.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

namespace {

// Used by count alone, for the line that explains a search without a result.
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
ResultLines mean(const Values& v) {
  const float A = v[0], r = v[1];
  const float nu = static_cast<float>(2.0 * r + 2.0);
  if (std::isinf(nu)) return {"No se puede calcular: 2r + 2 pasa del mayor número de simple precisión."};
  if (static_cast<float>(1.0 - A) == 1.0f) {
    return {"No se puede calcular: A es tan pequeña que 1 - A vale 1 en simple precisión."};
  }
  const float x = numlib::chiSquareUpperQuantile(nu, A);
  if (std::isnan(x)) return {"No se puede calcular m: no existe el fractil ji-cuadrado de 1 - A."};
  const float m = meanNearestTheRoot(r, x / 2.0f, A);

  ResultLines lines = {"La solución es m = " + dialogue::freeFormat(m), ""};
  const double F = numlib::poissonCdf(r, m);
  if (std::isnan(F)) {
    lines.push_back("No se puede comprobar: Fpo(r/m) no tiene valor para r tan grande.");
  } else {
    lines.push_back("es decir " + fpoText(r, m) + dialogue::formatPicture("#.####", F));
  }
  return lines;
}

// Fpo rises with r: from the start the walk goes up while Fpo < A, else down while Fpo ≥ A.
// Its highest count is 2^24 − 1, the last whose r + 1 single precision holds exactly.
ResultLines count(const Values& v) {
  const float A = v[0], m = v[1];
  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) return {noNormalStartLine()};
  const WholeSearchLimits limits{.highest = kLargestExactWhole - 1.0f};
  const WholeSearchResult result =
      wholeNumberSearch([&](float r) { return numlib::poissonCdf(r, m); }, A, numlib::Trend::Rising,
                        poissonCountStart(z, m), limits, numlib::kCountNoise);
  if (result.outcome != numlib::SearchOutcome::Found) return {wholeSearchLine(result, "r", limits, kFpo)};
  return solutionPairLines(
      result, [&](float r) { return fpoText(r, m) + dialogue::formatPicture("#.####", numlib::poissonCdf(r, m)); });
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = Fpo(r/m) = ", .accepts = catalogue::kOpenUnit};

}  // namespace

const SectionRecord& poissonSection() {
  static const SectionRecord kSection{
      .title = "        DISTRIBUCION DE POISSON",
      .options = {"    1 - Tabla de funciones P(r), F(r), G(r), H(r), J(r)",
                  "    2 - Dada A = Fpo(r/m), calcular m dados A y r",
                  "    3 - Dada A = Fpo(r/m), calcular r dados A y m"},
      .heading = "DISTRIBUCION DE POISSON.",
      .dialogues =
          {
              {.intro = "  Calcularemos m, dados A y r.",
               .prompts = {kPromptA, {.text = "Número dado de fallas r = ", .accepts = catalogue::kNotNegative}},
               .solve = mean},
              {.intro = "  Calcularemos r, dados A y m.",
               .prompts = {kPromptA, dialogue::parameterPrompt(catalogue::kPoissonMean)},
               .solve = count},
          },
  };
  return kSection;
}

}  // namespace invkav
