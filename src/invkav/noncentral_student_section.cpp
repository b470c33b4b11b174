/*
 * Describes a menu and one dialogue that tabulates y for given areas. Values typed at the prompts
 * pass through table to the shared builder, paired by position with the labels and with the
 * indices quantile reads: NU first, then Θ.
 */
#include "invkav/noncentral_student_section.h"

#include <array>
#include <string_view>

#include "invkav/parameter_line_table.h"
#include "invkav/result_lines.h"
#include "numlib/noncentral_quantiles.h"
#include "catalogue/distributions.h"

namespace invkav {

namespace {

constexpr std::array<std::string_view, 2> kLabels = {"NU = ", "   Θ = "};

float quantile(const Values& p, float A) { return numlib::noncentralStudentQuantile(p[0], p[1], A); }

dialogue::FractileTable table(const Values& v, SectionState&) {
  // false because this distribution covers the whole real line, so 0 is a genuine fractile: with Θ
  // = 0 and A = 0.5, y is 0.
  return parameterLineTable("DISTRIBUCION DE STUDENT EXCENTRICA", kLabels, v, quantile, false);
}

}  // namespace

const SectionRecord& noncentralStudentSection() {
  static const SectionRecord kSection{
      .title = "   DISTRIBUCION DE STUDENT EXCENTRICA",
      .options = {"    1 - Tabla de funciones F(y) y G(y)", "    2 - Dada A = F(y/NU,Θ), calcular y dados A, NU y Θ"},
      .heading = "DISTRIBUCION DE STUDENT EXCENTRICA.",
      .dialogues = {{.intro = "  Calcularemos y, dados A, NU y Θ.",
                     .prompts = parameterPrompts(catalogue::byCode(21)),
                     .table = table}},
  };
  return kSection;
}

}  // namespace invkav
