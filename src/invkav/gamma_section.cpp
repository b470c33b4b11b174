#include "invkav/gamma_section.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/wide_quantity.h"
#include "invkav/answer_text.h"
#include "invkav/result_lines.h"
#include "invkav/search_outcome_lines.h"
#include "invkav/typed_dialogues.h"
#include "invkav/variable_prompts.h"
#include "numlib/gamma_cdf.h"
#include "numlib/gamma_leading_term.h"
#include "numlib/models.h"
#include "numlib/single_precision_limits.h"
#include "solvers/chi_square_fractile.h"
#include "solvers/gamma_shape_search.h"
#include "solvers/true_cdfs.h"

namespace invkav {

namespace {

using dialogue::freeFormat;
using dialogue::freeFormatFromLog;
using dialogue::freeFormatQuantity;
using numlib::singleOrWide;
using solvers::ChiSquareFractile;

// The values each dialogue reads, in the order of its prompts.
struct RateGiven {
  float A, x, r;
};
struct ShapeGiven {
  float A, x, L;
};

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = Fg(x/r,L) = ",
                             .accepts = catalogue::kOpenUnit};
constexpr const Prompt& kPromptX = kPositiveXPrompt;
constexpr std::string_view kPromptR = catalogue::kGammaShape.prompt;
constexpr std::string_view kPromptL = catalogue::kGammaRate.prompt;

// The chi-square fractile Q(2r, A), or nothing where it has no value (2r beyond the
// single range).
std::optional<ChiSquareFractile> chiSquareFractileOfShape(float r, float A) {
  const double nu = 2.0 * r;
  if (!numlib::fitsSingle(nu)) return std::nullopt;
  return solvers::chiSquareFractile(static_cast<float>(nu), A);
}

// Q/(2·v) for the fractile Q and its text: from the float and v in double, with the digits
// true of the root where the fractile was narrowed to floats, or from the logarithms where
// Q lies below the single range (the value is then that of the float, 0).
ShownQuantity halfFractileOver(const ChiSquareFractile& q, float v) {
  const double twice = 2.0 * v;
  if (q.belowSingle) return {q.value / twice, freeFormatFromLog(q.logValue - std::log(twice))};
  if (q.root) return shownQuotient(*q.root, twice);
  return {singleOrWide(q.value / twice), freeFormatQuantity(q.value / twice)};
}

// Fg(x/r,L) is the chi-square distribution with 2r degrees of freedom at 2·L·x.
ResultLines rate(const RateGiven& v) {
  const float x = v.x, r = v.r;
  const std::optional<ChiSquareFractile> q = chiSquareFractileOfShape(r, v.A);
  if (!q) return {"No se puede calcular L: no hay fractil chi-cuadrado con 2r grados de libertad."};
  const ShownQuantity L = halfFractileOver(*q, x);
  ResultLines lines = {"La solución es L = " + L.text, ""};
  // Fg depends on x and L only through L·x = Q/2, which a float holds even where L
  // itself lies outside the single range; below the single range Fg is the leading term
  // of its series at ln(Q/2).
  double check = 0;
  if (q->belowSingle) {
    check = numlib::gammaCdfBelowSingle(q->logValue - std::log(2.0), r);
  } else {
    check = numlib::heldBySingle(L.value)
                ? numlib::cdf(model::Gamma<float>{.r = r, .L = static_cast<float>(L.value)}, x)
                : numlib::cdf(model::Gamma<float>{.r = r, .L = static_cast<float>(L.value * x)}, 1.0f);
  }
  if (std::isnan(check)) {
    lines.push_back("No se puede calcular Fg(x/r,L) para comprobar la solución.");
  } else {
    lines.push_back(checkLine("es decir Fg(", freeFormat(x), freeFormat(r), L.text, check));
  }
  return lines;
}

ResultLines shape(const ShapeGiven& v) {
  const float x = v.x, L = v.L;
  const solvers::GammaShapeResult found = solvers::findGammaShape(v.A, x, L);
  if (found.outcome != numlib::SearchOutcome::Found) {
    return {outcomeLine(OutcomeSearch::GammaShape, found.outcome, {}, "r", "Fg(x/r,L)")};
  }
  if (found.betweenFloats()) return noSingleValueLines("r", "Fg(x/r,L)", found.root.below, found.root.above);
  const ShownAnswer r = shownAnswer(found.root);
  return {"La solución es R = " + r.text, "",
          checkLine("es decir Fg(", freeFormat(x), r.text, freeFormat(L), solvers::trueGammaCdf(x, r.value, L))};
}

dialogue::FractileTable table(const model::Gamma<float>& g, SectionState&) {
  const float r = g.r, L = g.L;
  const double mu = singleOrWide(numlib::mean(g));
  const double sigma = singleOrWide(numlib::deviation(g));
  return {
      .parameterHeader = {"r = " + freeFormat(r) + "     L = " + freeFormat(L) + "    µ = " + freeFormatQuantity(mu) +
                              "    σ = " + freeFormatQuantity(sigma),
                          ""},
      .reference = dialogue::withoutBlanks(freeFormatQuantity(mu)),
      .headings = {{"x"}},
      .row =
          [r, L](float A, const dialogue::ColumnTemplates&) {
            const std::optional<ChiSquareFractile> q = chiSquareFractileOfShape(r, A);
            if (!q)
              return dialogue::TableRow{
                  {}, "No hay fractil chi-cuadrado con 2r grados de libertad: la tabla termina aquí."};
            return dialogue::TableRow{{halfFractileOver(*q, L).text}, {}};
          },
  };
}

}  // namespace

const SectionRecord& gammaSection() {
  static const SectionRecord kSection{
      .titleIndent = 11,
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x) y J(x)",
                  "    2 - Dada A = Fg(x/r,L), calcular L dados A, x y r",
                  "    3 - Dada A = Fg(x/r,L), calcular r dados A, x y L",
                  "    4 - Dada A = Fg(x/r,L), calcular x dados A, r y L"},
      .heading = {.after = ""},
      .dialogues =
          {
              solveDialogue<rate>(
                  "  Calcularemos L, dados A, x y r.",
                  {kPromptA, kPromptX, {.text = kPromptR, .emptyLines = 2, .accepts = catalogue::kPositive}}),
              solveDialogue<shape>("  Calcularemos r, dados A, x y L.",
                                   {kPromptA, kPromptX, {.text = kPromptL, .accepts = catalogue::kPositive}}),
              tableDialogue<table>("  Calcularemos x, dados A, r y L."),
          },
  };
  return kSection;
}

}  // namespace invkav
