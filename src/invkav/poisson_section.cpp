#include "invkav/poisson_section.h"

#include <cmath>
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
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

namespace {

constexpr WholeSearchTexts kFpo = {.function = "Fpo(r/m)",
                                   .noValueWhy = "r es demasiado grande para la simple precisión"};

// "Fpo( r / m ) = ", the numbers in free format, the count with all its digits.
std::string fpoText(float r, float m) { return "Fpo(" + countText(r) + "/" + dialogue::freeFormat(m) + ") = "; }

// Fpo(r/m) = 1 − Fχ²(2m; 2r + 2), so m is half the chi-square fractile of 1 − A.
ResultLines mean(const Values& v) {
  const float A = v[0], r = v[1];
  const float nu = static_cast<float>(2.0 * r + 2.0);
  const float upper = static_cast<float>(1.0 - A);
  if (std::isinf(nu)) return {"No se puede calcular: 2r + 2 pasa del mayor número de simple precisión."};
  if (upper == 1.0f) return {"No se puede calcular: A es tan pequeña que 1 - A vale 1 en simple precisión."};
  const float x = numlib::chiSquareQuantile(nu, upper);
  if (std::isnan(x)) return {"No se puede calcular m: no existe el fractil ji-cuadrado de 1 - A."};
  const float m = x / 2.0f;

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
