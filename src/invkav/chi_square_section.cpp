/*
 * Describes the chi-square dialogues as one record of texts, prompts and functions. The typed
 * values reach the functions in prompt order: degreesOfFreedom searches Nu from A and x, while
 * table takes Nu and passes fractileRow on to give the text of X for an area A.
 */
#include "invkav/chi_square_section.h"

#include <cmath>
#include <optional>
#include <string>

#include "invkav/chi_square_fractile.h"
#include "invkav/chi_square_nu_search.h"
#include "invkav/degrees_of_freedom_dialogues.h"
#include "invkav/result_lines.h"
#include "invkav/wide_quantity.h"
#include "numlib/chi_square_cdf.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

namespace {

ResultLines degreesOfFreedom(const Values& v) {
  const float A = v[0], x = v[1];
  return degreesOfFreedomLines(searchChiSquareNu(A, x), x, "F(x/Nu)", numlib::chiSquareCdf);
}

// Above 100 degrees of freedom the fractile is shown with three decimals. A fractile below
// the single range shows its digits from its logarithm.
dialogue::TableRow fractileRow(float Nu, float A) {
  const std::optional<ChiSquareFractile> X = chiSquareFractile(Nu, A);
  // An empty row stands for a fractile that has no value or is not finite.
  if (!X || !std::isfinite(X->value)) return {};
  // This test must come before the next line: below the single range `value` is 0, which is finite
  // and would be shown as a plain zero.
  if (X->belowSingle) return {{freeFormatFromLog(X->logValue)}, {}};
  return {{Nu > 100 ? dialogue::formatPicture("####.###", X->value) : dialogue::freeFormat(X->value)}, {}};
}

dialogue::FractileTable table(const Values& v, SectionState&) {
  return degreesOfFreedomTable("DISTRIBUCION CHI-CUADRADO", "X", v[0], fractileRow);
}

}  // namespace

const SectionRecord& chiSquareSection() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Reordering the prompts of a dialogue would change what v[0] and v[1] mean in its
  // function.
  static const SectionRecord kSection{
      .title = "       DISTRIBUCION CHI-CUADRADO",
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x) y J(x)",
                  "    2 - Dada A = F(x/Nu), calcular Nu dados A y x",
                  "    3 - Dada A = F(x/Nu), calcular x dados A y Nu"},
      .heading = "DISTRIBUCION CHI-CUADRADO.",
      .dialogues =
          {
              {.intro = "  Calcularemos Nu, dados A y x.",
               .prompts = {{.text = "Probabilidad acumulada izquierda A = F(x/Nu) = ", .accepts = catalogue::kOpenUnit},
                           {.text = "Valor de la variable x = ", .accepts = catalogue::kPositive}},
               .solve = degreesOfFreedom},
              {.intro = "  Calcularemos X, dados A y Nu.", .prompts = {kDegreesOfFreedomPrompt}, .table = table},
          },
  };
  return kSection;
}

}  // namespace invkav
