#include "invkav/gamma_section.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "invkav/check_line_agreement.h"
#include "invkav/chi_square_fractile.h"
#include "invkav/gamma_shape_search.h"
#include "invkav/result_lines.h"
#include "invkav/search_outcome_lines.h"
#include "invkav/wide_quantity.h"
#include "numlib/gamma_cdf.h"
#include "numlib/gamma_leading_term.h"
#include "numlib/gamma_moments.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = Fg(x/r,L) = ", .accepts = catalogue::kOpenUnit};
constexpr Prompt kPromptX = {.text = "Valor de la variable x = ", .accepts = catalogue::kPositive};
constexpr std::string_view kPromptR = catalogue::kGammaShape.prompt;
constexpr std::string_view kPromptL = catalogue::kGammaRate.prompt;

// The chi-square fractile Q(2r, A), or nothing where it has no value (2r beyond the
// single range).
std::optional<ChiSquareFractile> chiSquareFractileOfShape(float r, float A) {
  const double nu = 2.0 * r;
  if (!fitsSingle(nu)) return std::nullopt;
  return chiSquareFractile(static_cast<float>(nu), A);
}

// The text of Q/(2·v) for the fractile Q: from the float and v in double, or from the
// logarithms where Q lies below the single range.
std::string halfFractileOver(const ChiSquareFractile& q, float v) {
  if (q.belowSingle) return freeFormatFromLog(q.logValue - std::log(2.0 * v));
  return freeFormatQuantity(q.value / (2.0 * v));
}

// Fg(x/r,L) is the chi-square distribution with 2r degrees of freedom at 2·L·x.
ResultLines rate(const Values& v) {
  const float A = v[0], x = v[1], r = v[2];
  const std::optional<ChiSquareFractile> q = chiSquareFractileOfShape(r, A);
  if (!q) return {"No se puede calcular L: no hay fractil chi-cuadrado con 2r grados de libertad."};
  ResultLines lines = {"La solución es L = " + halfFractileOver(*q, x), ""};
  // Fg depends on x and L only through L·x = Q/2, which a float holds even where L
  // itself lies outside the single range; below the single range Fg is the leading term
  // of its series at ln(Q/2).
  double check = 0;
  std::string rateText;
  if (q->belowSingle) {
    check = numlib::gammaCdfBelowSingle(q->logValue - std::log(2.0), r);
    rateText = freeFormatFromLog(q->logValue - std::log(2.0 * x));
  } else {
    const double L = singleOrWide(q->value / (2.0 * x));
    check = heldBySingle(L) ? numlib::gammaCdf(x, r, static_cast<float>(L))
                            : numlib::gammaCdf(1.0f, r, static_cast<float>(q->value / 2.0));
    rateText = freeFormatQuantity(L);
  }
  if (std::isnan(check)) {
    lines.push_back("No se puede calcular Fg(x/r,L) para comprobar la solución.");
  } else {
    lines.push_back(checkLine("es decir Fg(", freeFormat(x), freeFormat(r), rateText, check));
  }
  return lines;
}

ResultLines shape(const Values& v) {
  const float A = v[0], x = v[1], L = v[2];
  const GammaShapeResult found = findGammaShape(A, x, L);
  if (found.outcome != numlib::SearchOutcome::Found) {
    return {outcomeLine(OutcomeSearch::GammaShape, found.outcome, {}, "r", "Fg(x/r,L)")};
  }
  if (found.betweenFloats) {
    return noSingleValueLines("r", "Fg(x/r,L)", found.r,
                              std::nextafter(found.r, std::numeric_limits<float>::infinity()));
  }
  return {
      "La solución es R = " + freeFormat(found.r), "",
      checkLine("es decir Fg(", freeFormat(x), freeFormat(found.r), freeFormat(L), numlib::gammaCdf(x, found.r, L))};
}

dialogue::FractileTable table(const Values& v, SectionState&) {
  const float r = v[0], L = v[1];
  const double mu = singleOrWide(numlib::gammaMean(r, L));
  const double sigma = singleOrWide(numlib::gammaDeviation(r, L));
  return {
      .title = "DISTRIBUCION GAMMA",
      .parameterHeader = {"r = " + freeFormat(r) + "     L = " + freeFormat(L) + "    µ = " + freeFormatQuantity(mu) +
                              "    σ = " + freeFormatQuantity(sigma),
                          ""},
      .reference = withoutBlanks(freeFormatQuantity(mu)),
      .headings = {{"x"}},
      .row =
          [r, L](float A, const dialogue::ColumnTemplates&) {
            const std::optional<ChiSquareFractile> q = chiSquareFractileOfShape(r, A);
            if (!q)
              return dialogue::TableRow{{},
                                     "No hay fractil chi-cuadrado con 2r grados de libertad: la tabla termina aquí."};
            return dialogue::TableRow{{halfFractileOver(*q, L)}, {}};
          },
  };
}

}  // namespace

const SectionRecord& gammaSection() {
  static const SectionRecord kSection{
      .title = "           DISTRIBUCION GAMMA",
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x) y J(x)",
                  "    2 - Dada A = Fg(x/r,L), calcular L dados A, x y r",
                  "    3 - Dada A = Fg(x/r,L), calcular r dados A, x y L",
                  "    4 - Dada A = Fg(x/r,L), calcular x dados A, r y L"},
      .heading = "DISTRIBUCION GAMMA",
      .dialogues =
          {
              {.intro = "  Calcularemos L, dados A, x y r.",
               .prompts = {kPromptA, kPromptX, {.text = kPromptR, .emptyLines = 2, .accepts = catalogue::kPositive}},
               .solve = rate},
              {.intro = "  Calcularemos r, dados A, x y L.",
               .prompts = {kPromptA, kPromptX, {.text = kPromptL, .accepts = catalogue::kPositive}},
               .solve = shape},
              {.intro = "  Calcularemos x, dados A, r y L.",
               .prompts = parameterPrompts(catalogue::byCode(9)),
               .table = table},
          },
  };
  return kSection;
}

}  // namespace invkav
