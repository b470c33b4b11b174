#include "invkav/pareto_section.h"

#include <cmath>
#include <optional>
#include <string>

#include "invkav/closed_form_answer.h"
#include "invkav/result_lines.h"
#include "invkav/wide_quantity.h"
#include "numlib/pareto.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

// The fractile in free format, from its logarithm where it leaves the double range.
std::string fractileText(float A, float theta, float b) {
  const double value = numlib::paretoFractile(A, theta, b);
  if (std::isfinite(value) && value != 0) return freeFormatQuantity(value);
  return freeFormatFromLog(numlib::paretoLogFractile(A, theta, b));
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = F(x/Θ,b) = ", .accepts = catalogue::kOpenUnit};
constexpr Prompt kPromptX = {.text = "Valor de la variable x = ", .accepts = catalogue::kPositive};

ResultLines minimum(const Values& v) {
  const float A = v[0], x = v[1], b = v[2];
  // Θ = x·(1 − A)^(1/b); (Θ/x)^b is then 1 − A.
  const double e = numlib::paretoMinimumLogRatio(A, b);
  const double theta = singleOrWide(numlib::paretoMinimum(x, e));
  if (theta != 0) {
    return closedFormLines(
        theta, [&](float t) { return numlib::paretoCdf(x, t, b); }, A, "Θ", "F(x/Θ,b)",
        [&](double t) -> ResultLines {
          return {"La solución es Θ = " + freeFormatQuantity(t), "",
                  checkLine("es decir F(", freeFormat(x), freeFormatQuantity(t), freeFormat(b),
                            numlib::paretoCdf(x, t, b))};
        });
  }
  // Θ below the double range, known by its logarithm; the check line needs its digits.
  const double lnTheta = std::log(static_cast<double>(x)) + e;
  ResultLines lines = {"La solución es Θ = " + freeFormatFromLog(lnTheta), ""};
  if (printableFromLog(lnTheta)) {
    lines.push_back(checkLine("es decir F(", freeFormat(x), freeFormatFromLog(lnTheta), freeFormat(b),
                              numlib::paretoCdfAtLogRatio(e, b)));
  }
  return lines;
}

// Θ must lie below x, and be positive like the minimum of the table: ln(Θ/x) has no value
// otherwise.

ResultLines shape(const Values& v) {
  const float A = v[0], x = v[1], theta = v[2];
  // b = ln(1 − A)/ln(Θ/x): both logarithms are negative.
  const double b = singleOrWide(numlib::paretoShape(A, x, theta));
  return closedFormLines(
      b, [&](float s) { return numlib::paretoCdf(x, theta, s); }, A, "b", "F(x/Θ,b)",
      [&](double s) -> ResultLines {
        return {"La solución es b = " + freeFormatQuantity(s),
                checkLine("es decir F(", freeFormat(x), freeFormat(theta), freeFormatQuantity(s),
                          numlib::paretoCdf(x, theta, s))};
      });
}

// The mean exists for b > 1 and the deviation for b > 2; the header shows only those. The
// table's reference value keeps the last mean computed, as b ≤ 1 computes none.
dialogue::FractileTable table(const Values& v, SectionState& state) {
  const float theta = v[0], b = v[1];
  double mean = 0;
  double sigma = 0;
  if (b > 1) {
    mean = singleOrWide(numlib::paretoMean(theta, b));
    if (heldBySingle(mean)) state.mean = static_cast<float>(mean);
    if (b > 2) sigma = singleOrWide(numlib::paretoDeviation(theta, b));
  }
  std::string line = "Θ = " + freeFormat(theta) + "     b = " + freeFormat(b);
  if (b > 1) line += "    µ = " + freeFormatQuantity(mean);
  if (b > 2) line += "    σ = " + freeFormatQuantity(sigma);
  dialogue::FractileTable out{
      .title = "DISTRIBUCION DE PARETO",
      .parameterHeader = {line},
      // The value template is not printed here; a mean beyond the single range is measured
      // on its text like any other.
      .reference = withoutBlanks(b > 1 && !heldBySingle(mean) ? freeFormatQuantity(mean) : freeFormat(state.mean)),
      .headings = {{"x"}},
      .row =
          [theta, b](float A, const dialogue::ColumnTemplates&) {
            return dialogue::TableRow{{fractileText(A, theta, b)}, {}};
          },
  };
  if (b > 2) out.parameterHeader.emplace_back();
  return out;
}

}  // namespace

const SectionRecord& paretoSection() {
  static const SectionRecord kSection{
      .title = "         DISTRIBUCION DE PARETO",
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                  "    2 - Dada A = F(x/Θ,b) calcular Θ dados A, x y b",
                  "    3 - Dada A = F(x/Θ,b) calcular b dados A, x y Θ",
                  "    4 - Dada A = F(x/Θ,b) calcular x dados A, Θ y b"},
      .heading = "\nDISTRIBUCION DE PARETO.",
      .dialogues =
          {
              {.intro = "  Calcularemos Θ, dados A, x y b.",
               .prompts = {kPromptA,
                           kPromptX,
                           {.text = "Parámetro de forma b = ", .emptyLines = 2, .accepts = catalogue::kPositive}},
               .solve = minimum},
              {.intro = "  Calcularemos b, dados A, x y Θ.",
               .prompts = {kPromptA, kPromptX, {.text = "Valor mínimo de la variable, Θ = ", .accepts = {.lower = catalogue::above(0.0), .upper = catalogue::belowEarlier(1)}}},
               .solve = shape},
              {.intro = "  Calcularemos x, dados A, Θ y b.",
               .prompts = parameterPrompts(catalogue::byCode(13)),
               .table = table},
          },
  };
  return kSection;
}

}  // namespace invkav
