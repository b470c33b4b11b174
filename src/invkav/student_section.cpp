#include "invkav/student_section.h"

#include <cmath>

#include "invkav/degrees_of_freedom_dialogues.h"
#include "invkav/result_lines.h"
#include "invkav/student_nu_search.h"
#include "numlib/student_cdf.h"
#include "numlib/student_quantile.h"
#include "dialogue/free_format.h"

namespace invkav {

namespace {

double studentCdfOf(float t, float Nu) { return numlib::studentCdf(t, Nu); }

ResultLines degreesOfFreedom(const Values& v) {
  const float A = v[0], t = v[1];
  return degreesOfFreedomLines(searchStudentNu(A, t), t, "F(t/Nu)", studentCdfOf);
}

dialogue::TableRow fractileRow(float Nu, float A) {
  const float t = numlib::studentQuantile(Nu, A);
  if (!std::isfinite(t)) return {};
  return {{dialogue::freeFormat(t)}, {}};
}

dialogue::FractileTable table(const Values& v, SectionState&) {
  return degreesOfFreedomTable("DISTRIBUCION DE STUDENT", "t", v[0], fractileRow);
}

}  // namespace

const SectionRecord& studentSection() {
  static const SectionRecord kSection{
      .title = "        DISTRIBUCION DE STUDENT",
      .options = {"    1 - Tabla de funciones F(t) y G(t)", "    2 - Dada A = F(t/Nu), calcular Nu dados A y t",
                  "    3 - Dada A = F(t/Nu), calcular t dados A y Nu"},
      .heading = "DISTRIBUCION DE STUDENT.",
      .dialogues =
          {
              {.intro = "  Calcularemos Nu, dados A y t.",
               .prompts = {{.text = "Probabilidad acumulada izquierda A = F(t/Nu) = ", .accepts = catalogue::kOpenUnit},
                           {.text = "Valor de la variable t = "}},
               .solve = degreesOfFreedom},
              {.intro = "  Calcularemos t, dados A y Nu.", .prompts = {kDegreesOfFreedomPrompt}, .table = table},
          },
  };
  return kSection;
}

}  // namespace invkav
