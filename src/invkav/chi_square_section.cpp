#include "invkav/chi_square_section.h"

#include <cmath>
#include <optional>
#include <string>

#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "dialogue/wide_quantity.h"
#include "invkav/answer_text.h"
#include "invkav/degrees_of_freedom_dialogues.h"
#include "invkav/result_lines.h"
#include "invkav/typed_dialogues.h"
#include "invkav/variable_prompts.h"
#include "solvers/chi_square_fractile.h"
#include "solvers/chi_square_nu_search.h"
#include "solvers/true_cdfs.h"

namespace invkav {

namespace {

// The values the dialogue for Nu reads, in the order of its prompts.
struct DegreesGiven {
  float A, x;
};

ResultLines degreesOfFreedom(const DegreesGiven& v) {
  const solvers::DegreesOfFreedomResult result = solvers::searchChiSquareNu(v.A, v.x);
  return degreesOfFreedomLines(result, degreesOfFreedomFacts(result), v.x, "F(x/Nu)", solvers::trueChiSquareCdf);
}

// Above 100 degrees of freedom the fractile is shown with three decimals. A fractile below
// the single range shows its digits from its logarithm.
dialogue::TableRow fractileRow(float Nu, float A) {
  const std::optional<solvers::ChiSquareFractile> X = solvers::chiSquareFractile(Nu, A);
  if (!X || !std::isfinite(X->value)) return {};
  if (X->belowSingle) return {{dialogue::freeFormatFromLog(X->logValue)}, {}};
  if (Nu > 100) return {{dialogue::formatPicture("####.###", X->value)}, {}};
  return {{fractileText(X->root, X->value, solvers::kQuantileTolerance<model::ChiSquare<float>>)}, {}};
}

dialogue::FractileTable table(const model::ChiSquare<float>& d, SectionState&) {
  return degreesOfFreedomTable("X", d.nu, fractileRow);
}

}  // namespace

const SectionRecord& chiSquareSection() {
  static const SectionRecord kSection{
      .titleIndent = 7,
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x) y J(x)",
                  "    2 - Dada A = F(x/Nu), calcular Nu dados A y x",
                  "    3 - Dada A = F(x/Nu), calcular x dados A y Nu"},
      .dialogues =
          {
              solveDialogue<degreesOfFreedom>(
                  "  Calcularemos Nu, dados A y x.",
                  {{.text = "Probabilidad acumulada izquierda A = F(x/Nu) = ", .accepts = catalogue::kOpenUnit},
                   kPositiveXPrompt}),
              tableDialogue<table>("  Calcularemos X, dados A y Nu."),
          },
  };
  return kSection;
}

}  // namespace invkav
