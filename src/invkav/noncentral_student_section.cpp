#include "invkav/noncentral_student_section.h"

#include "invkav/noncentral_table_section.h"
#include "numlib/noncentral_quantiles.h"

namespace invkav {

void runNoncentralStudentSection(shell::Session& session) {
  const NoncentralSection section{
      "   DISTRIBUCION DE STUDENT EXCENTRICA",
      "    2 - Dada A = F(y/NU,Θ), calcular y dados A, NU y Θ",
      "DISTRIBUCION DE STUDENT EXCENTRICA.",
      "  Calcularemos y, dados A, NU y Θ.",
      "DISTRIBUCION DE STUDENT EXCENTRICA",
      {{"Número de grados de libertad NU = ", [](float NU) { return NU > 0; }, "NU = "},
       {"Excentricidad Θ = ", [](float) { return true; }, "   Θ = "}},
      [](std::span<const float> p, float A) { return numlib::noncentralStudentQuantile(p[0], p[1], A); },
      false};
  runNoncentralSection(session, section);
}

}  // namespace invkav
