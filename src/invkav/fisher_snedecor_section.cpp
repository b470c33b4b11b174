#include "invkav/fisher_snedecor_section.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "invkav/fisher_n1_search.h"
#include "invkav/parameter_line_table.h"
#include "invkav/result_lines.h"
#include "invkav/wide_quantity.h"
#include "numlib/snedecor_cdf.h"
#include "numlib/snedecor_quantile.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

// The solution line, an empty line and the check line; N1 and N2 stand side by side, with
// only the blanks of the free format between them.
void addSolution(ResultLines& lines, std::string_view literal, float y, float alpha, float N1) {
  const float N2 = alpha * N1;
  lines.push_back(std::string(literal) + freeFormat(N1));
  lines.emplace_back();
  lines.push_back("es decir F(" + freeFormat(y) + "/" + freeFormat(N1) + freeFormat(N2) +
                  ") = " + dialogue::formatPicture("#.####", numlib::snedecorCdf(y, N1, N2)));
}

ResultLines numeratorDegrees(const Values& v) {
  const float A = v[0], y = v[1], alpha = v[2];
  const FisherN1Result result = searchFisherN1(A, y, alpha);
  ResultLines lines;
  for (std::size_t k = 0; k < result.solutions.size(); ++k) {
    if (k > 0) lines.emplace_back();
    addSolution(lines, k == 0 ? "La solución es N1 = " : "Otra solución es N1 = ", y, alpha, result.solutions[k]);
  }
  if (const std::string line = fisherN1Line(result); !line.empty()) {
    if (!result.solutions.empty()) lines.emplace_back();
    lines.push_back(line);
  }
  return lines;
}

constexpr std::array<std::string_view, 2> kLabels = {"N1 = ", "   N2 = "};

float quantile(const Values& p, float A) { return numlib::snedecorQuantile(p[0], p[1], A); }

dialogue::FractileTable table(const Values& v, SectionState&) {
  return parameterLineTable("DISTRIBUCION DE FISHER-SNEDECOR", kLabels, v, quantile, true);
}

}  // namespace

const SectionRecord& fisherSnedecorSection() {
  static const SectionRecord kSection{
      .title = "    DISTRIBUCION DE FISHER-SNEDECOR",
      .options = {"    1 - Tabla de funciones F(y) y G(y)",
                  "    2 - Dada A = F(y/ N1, N2=α.N1), calcular N1 dados A, y  y  α",
                  "    3 - Dada A = F(y/N1,N2), calcular y dados A, N1 y N2"},
      .heading = "DISTRIBUCION DE FISHER-SNEDECOR.",
      .dialogues =
          {
              {.intro = "  Calcularemos N1, dados A, y y α (N2=α.N1).",
               .prompts = {{.text = "Probabilidad acumulada izquierda A = F(y/N1,N2) = ", .accepts = catalogue::kOpenUnit},
                           {.text = "Valor de la variable y = ", .accepts = catalogue::kPositive},
                           {.text = "Relación entre N2 y N1, α = ", .accepts = catalogue::kPositive}},
               .solve = numeratorDegrees},
              {.intro = "  Calcularemos y, dados A, N1 y N2.",
               .prompts = parameterPrompts(catalogue::byCode(19)),
               .table = table},
          },
  };
  return kSection;
}

}  // namespace invkav
