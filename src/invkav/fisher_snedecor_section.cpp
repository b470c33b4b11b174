#include "invkav/fisher_snedecor_section.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "invkav/parameter_line_table.h"
#include "invkav/result_lines.h"
#include "invkav/search_outcome_lines.h"
#include "invkav/typed_dialogues.h"
#include "numlib/models.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

// The values the dialogue for N1 reads, in the order of its prompts.
struct NumeratorGiven {
  float A, y, alpha;
};

// The solution line, an empty line and the check line; N1 and N2 stand side by side, with
// only the blanks of the free format between them.
void addSolution(ResultLines& lines, std::string_view literal, float y, float alpha, float N1) {
  const model::FisherSnedecor<float> d{.n1 = N1, .n2 = alpha * N1};
  lines.push_back(std::string(literal) + freeFormat(N1));
  lines.emplace_back();
  lines.push_back("es decir F(" + freeFormat(y) + "/" + freeFormat(d.n1) + freeFormat(d.n2) +
                  ") = " + dialogue::formatPicture("#.####", numlib::cdf(d, y)));
}

ResultLines numeratorDegrees(const NumeratorGiven& v) {
  const solvers::FisherN1Result result = solvers::searchFisherN1(v.A, v.y, v.alpha);
  ResultLines lines;
  for (std::size_t k = 0; k < result.solutions.size(); ++k) {
    if (k > 0) lines.emplace_back();
    addSolution(lines, k == 0 ? "La solución es N1 = " : "Otra solución es N1 = ", v.y, v.alpha, result.solutions[k]);
  }
  if (const std::string line = fisherN1Line(result); !line.empty()) {
    if (!result.solutions.empty()) lines.emplace_back();
    lines.push_back(line);
  }
  return lines;
}

dialogue::FractileTable table(const model::FisherSnedecor<float>& d, SectionState&) {
  return parameterLineTable(d, true);
}

}  // namespace

std::string fisherN1Line(const solvers::FisherN1Result& result) {
  if (!result.solutions.empty()) {
    return result.rootBeyondRange
               ? "Hay otra solución, con N1 mayor que " + dialogue::freeFormatText(result.walk.end) + "."
               : "";
  }
  OutcomeFacts facts = walkFacts(result.walk);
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
