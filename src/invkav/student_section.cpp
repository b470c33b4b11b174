#include "invkav/student_section.h"

#include <cmath>
#include <string>
#include <vector>

#include "invkav/degrees_of_freedom_section.h"
#include "invkav/student_nu_search.h"
#include "numlib/student_cdf.h"
#include "numlib/student_quantile.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

shell::TableRow fractileRow(float Nu, float A) {
  const float t = numlib::studentQuantile(Nu, A);
  if (!std::isfinite(t)) return {};
  return shell::TableRow{{{21, shell::freeFormat(t)}}, {}};
}

double studentCdfOf(float t, float Nu) { return numlib::studentCdf(t, Nu); }

}  // namespace

void runStudentSection(shell::Session& session) {
  static constexpr DegreesOfFreedomSection kSection = {
      "        DISTRIBUCION DE STUDENT",
      "    1 - Tabla de funciones F(t) y G(t)",
      "    2 - Dada A = F(t/Nu), calcular Nu dados A y t",
      "    3 - Dada A = F(t/Nu), calcular t dados A y Nu",
      "DISTRIBUCION DE STUDENT.",
      "  Calcularemos Nu, dados A y t.",
      "Probabilidad acumulada izquierda A = F(t/Nu) = ",
      "Valor de la variable t = ",
      false,
      searchStudentNu,
      studentCdfOf,
      "  Calcularemos t, dados A y Nu.",
      "DISTRIBUCION DE STUDENT",
      "t",
      fractileRow,
  };
  runDegreesOfFreedomSection(session, kSection);
}

}  // namespace invkav
