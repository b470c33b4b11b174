/*
 * Solves F(t/Nu) = A in two directions. For Nu, degreesOfFreedom runs the search, has
 * studentNuFacts gather what a failure line may need, and passes both on to be worded; for t,
 * fractileRow computes one row of a table at the given Nu.
 */
#include "invkav/student_section.h"

#include <cmath>
#include <optional>
#include <string>

#include "dialogue/free_format.h"
#include "invkav/answer_text.h"
#include "invkav/degrees_of_freedom_dialogues.h"
#include "invkav/result_lines.h"
#include "invkav/typed_dialogues.h"
#include "numlib/models.h"
#include "solvers/student_nu_search.h"
#include "solvers/true_cdfs.h"

namespace invkav {

namespace {

// The values the dialogue for Nu reads, in the order of its prompts.
struct DegreesGiven {
  // Both are floats, so exchanging them would still compile and would send t to the search as the
  // probability.
  float A, t;
};

ResultLines degreesOfFreedom(const DegreesGiven& v) {
  const solvers::DegreesOfFreedomResult result = solvers::searchStudentNu(v.A, v.t);
  return degreesOfFreedomLines(result, studentNuFacts(result, v.t), v.t, "F(t/Nu)", solvers::trueStudentCdf);
}

// Works in two steps: the quantile gives a first t, and narrowFractile starts from it to look for
// the root among the floats. Both go to fractileText with the tolerance of the quantile.
dialogue::TableRow fractileRow(float Nu, float A) {
  const model::Student<float> d{.nu = Nu};
  const float t = numlib::quantile(d, A);
  // Without a finite t there is nothing to narrow, so the row stays empty.
  if (!std::isfinite(t)) return {};
  constexpr float kTolerance = solvers::kQuantileTolerance<model::Student<float>>;
  const std::optional<solvers::FloatRoot> root = solvers::narrowFractile(d, A, t);
  return {{fractileText(root, t, kTolerance)}, {}};
}

dialogue::FractileTable table(const model::Student<float>& d, SectionState&) {
  return degreesOfFreedomTable("t", d.nu, fractileRow);
}

}  // namespace

// All the facts are set whatever the outcome was; the line chosen later shows only those its text
// names.
OutcomeFacts studentNuFacts(const solvers::DegreesOfFreedomResult& result, float t) {
  OutcomeFacts facts = degreesOfFreedomFacts(result);
  facts.constant = "F(0/Nu) = .5";
  const std::string phiText = "Φ(t) = " + dialogue::freeFormatText(static_cast<float>(result.limit));
  // As Nu grows, F goes from .5 towards Φ(t), so the sign of t decides which end is the lower: t =
  // 1 gives .5 to .8413448, while t = -1 gives .1586553 to .5.
  facts.rangeLow = t > 0.0f ? ".5" : phiText;
  facts.rangeHigh = t > 0.0f ? phiText : ".5";
  // Left empty in the other cases, which makes outcomeLine say that the initial estimate has no
  // value.
  if (result.startNearLimit) facts.noStartWhy = "A está demasiado cerca de Φ(t)";
  return facts;
}

// The dialogues stand in the order of options 2 and 3, because runSection finds them by position.
const SectionRecord& studentSection() {
  static const SectionRecord kSection{
      .titleIndent = 8,
      .options = {"    1 - Tabla de funciones F(t) y G(t)", "    2 - Dada A = F(t/Nu), calcular Nu dados A y t",
                  "    3 - Dada A = F(t/Nu), calcular t dados A y Nu"},
      .dialogues =
          {
              solveDialogue<degreesOfFreedom>(
                  "  Calcularemos Nu, dados A y t.",
                  {{.text = "Probabilidad acumulada izquierda A = F(t/Nu) = ", .accepts = catalogue::kOpenUnit},
                   {.text = "Valor de la variable t = "}}),
              tableDialogue<table>("  Calcularemos t, dados A y Nu."),
          },
  };
  return kSection;
}

}  // namespace invkav
