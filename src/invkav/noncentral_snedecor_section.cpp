/*
 * Describes a menu and one dialogue that tabulates y for given areas. The typed values reach table
 * in prompt order and go on, with the labels and the quantile function, to the shared table
 * builder. Labels, prompts and quantile indices must therefore agree on the order N1, N2, Θ.
 */
#include "invkav/noncentral_snedecor_section.h"

#include <array>
#include <string_view>

#include "invkav/parameter_line_table.h"
#include "invkav/result_lines.h"
#include "numlib/noncentral_quantiles.h"
#include "catalogue/distributions.h"

namespace invkav {

namespace {

constexpr std::array<std::string_view, 3> kLabels = {"N1 = ", "   N2 = ", "   Θ = "};

float quantile(const Values& p, float A) { return numlib::noncentralSnedecorQuantile(p[0], p[1], p[2], A); }

dialogue::FractileTable table(const Values& v, SectionState&) {
  // The last argument is true because this distribution lies on the positive half-line.
  return parameterLineTable("DISTRIBUCION DE SNEDECOR EXCENTRICA", kLabels, v, quantile, true);
}

}  // namespace

const SectionRecord& noncentralSnedecorSection() {
  static const SectionRecord kSection{
      .title = "  DISTRIBUCION DE SNEDECOR EXCENTRICA",
      .options = {"    1 - Tabla de funciones F(y) y G(y)",
                  "    2 - Dada A = F(y/N1,N2,Θ), calcular y dados A, N1, N2 y Θ"},
      .heading = "DISTRIBUCION DE SNEDECOR EXCENTRICA.",
      .dialogues = {{.intro = "  Calcularemos y, dados A, N1, N2 y Θ.",
                     .prompts = parameterPrompts(catalogue::byCode(22)),
                     .table = table}},
  };
  return kSection;
}

}  // namespace invkav
