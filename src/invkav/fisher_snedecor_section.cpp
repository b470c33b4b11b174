/*
 * Finds N1 from A, y and α and words the answer, and offers the fractile table of y. The search
 * can return several roots: each becomes its own block of lines, and a closing line follows where
 * there is something left to say. The section record ties the prompts to these two dialogues and
 * is what the rest of the program gets.
 */
#include "invkav/fisher_snedecor_section.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "dialogue/true_digits.h"
#include "invkav/answer_text.h"
#include "invkav/parameter_line_table.h"
#include "invkav/result_lines.h"
#include "invkav/search_outcome_lines.h"
#include "invkav/typed_dialogues.h"
#include "numlib/models.h"
#include "solvers/true_cdfs.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

// The values the dialogue for N1 reads, in the order of its prompts.
struct NumeratorGiven {
  float A, y, alpha;
};

// The solution line, an empty line and the check line; N1 and N2 stand side by side, with
// only the blanks of the free format between them.
void addSolution(ResultLines& lines, std::string_view literal, float y, float alpha, const solvers::FloatRoot& root) {
  if (root.betweenFloats()) {
    // These lines replace the whole block, so the introductory literal is not written for such a
    // root.
    for (const std::string& line : noSingleValueLines("N1", "F(y/N1,N2)", root.below, root.above)) {
      lines.push_back(line);
    }
    return;
  }
  const ShownAnswer N1 = shownAnswer(root);
  // N2 = α·N1, true to as many digits as α times the root's interval allows.
  const double N2 = static_cast<double>(alpha) * N1.value;
  // The interval is scaled by α along with the root: a root between 4.9996 and 5.0004 with α = 2
  // puts N2 between 9.9992 and 10.0008, and the digits are judged on that.
  const int digits = dialogue::trueSignificantDigits(N2, alpha * root.low, alpha * root.high);
  lines.push_back(std::string(literal) + N1.text);
  lines.emplace_back();
  // At least one digit of N2 is written even if none counts as true. The check itself uses the
  // unrounded N2, not its text.
  lines.push_back("es decir F(" + freeFormat(y) + "/" + N1.text + dialogue::freeFormatDigits(N2, std::max(1, digits)) +
                  ") = " + dialogue::formatPicture("#.####", solvers::trueSnedecorCdf(y, N1.value, N2)));
}

ResultLines numeratorDegrees(const NumeratorGiven& v) {
  const solvers::FisherN1Result result = solvers::searchFisherN1(v.A, v.y, v.alpha);
  ResultLines lines;
  // Two roots that single values solve give seven lines: three for each, with an empty line
  // between the blocks.
  for (std::size_t k = 0; k < result.roots.size(); ++k) {
    if (k > 0) lines.emplace_back();
    addSolution(lines, k == 0 ? "La solución es N1 = " : "Otra solución es N1 = ", v.y, v.alpha, result.roots[k]);
  }
  // Without roots this line is the whole answer; after roots an empty line sets it apart.
  if (const std::string line = fisherN1Line(result); !line.empty()) {
    if (!result.roots.empty()) lines.emplace_back();
    lines.push_back(line);
  }
  return lines;
}

dialogue::FractileTable table(const model::FisherSnedecor<float>& d, SectionState&) {
  return parameterLineTable(d, true);
}

}  // namespace

std::string fisherN1Line(const solvers::FisherN1Result& result) {
  // Roots take precedence over the outcome: once one is found, the only thing left to report is a
  // further root past the end of the walk.
  if (!result.roots.empty()) {
    return result.rootBeyondRange
               ? "Hay otra solución, con N1 mayor que " + dialogue::freeFormatText(result.walk.end) + "."
               : "";
  }
  OutcomeFacts facts{.walk = result.walk};
  // With y = 1 and α = 1 both degrees of freedom are equal and F is .5 by symmetry. The flag below
  // separates A = .5, which every N1 solves, from the levels that none does.
  facts.constant = "F(1/N1,N1) = .5";
  facts.levelIsConstant = result.levelIsConstant;
  return outcomeLine(OutcomeSearch::Parameter, result.outcome, facts, "N1", "F(y/N1,N2)");
}

const SectionRecord& fisherSnedecorSection() {
  static const SectionRecord kSection{
      .titleIndent = 4,
      .options = {"    1 - Tabla de funciones F(y) y G(y)",
                  "    2 - Dada A = F(y/ N1, N2=α.N1), calcular N1 dados A, y  y  α",
                  "    3 - Dada A = F(y/N1,N2), calcular y dados A, N1 y N2"},
      .dialogues =
          {
              solveDialogue<numeratorDegrees>(
                  "  Calcularemos N1, dados A, y y α (N2=α.N1).",
                  {{.text = "Probabilidad acumulada izquierda A = F(y/N1,N2) = ", .accepts = catalogue::kOpenUnit},
                   {.text = "Valor de la variable y = ", .accepts = catalogue::kPositive},
                   {.text = "Relación entre N2 y N1, α = ", .accepts = catalogue::kPositive}}),
              tableDialogue<table>("  Calcularemos y, dados A, N1 y N2."),
          },
  };
  return kSection;
}

}  // namespace invkav
