#include "invkav/noncentral_snedecor_section.h"

#include "invkav/noncentral_table_section.h"
#include "numlib/noncentral_quantiles.h"

namespace invkav {

void runNoncentralSnedecorSection(shell::Session& session) {
  const NoncentralSection section{
      "  DISTRIBUCION DE SNEDECOR EXCENTRICA",
      "    2 - Dada A = F(y/N1,N2,Θ), calcular y dados A, N1, N2 y Θ",
      "DISTRIBUCION DE SNEDECOR EXCENTRICA.",
      "  Calcularemos y, dados A, N1, N2 y Θ.",
      "DISTRIBUCION DE SNEDECOR EXCENTRICA",
      {{"Grados de libertad del numerador N1 = ", [](float N1) { return N1 > 0; }, "N1 = "},
       {"Grados de libertad del denominador N2 = ", [](float N2) { return N2 > 0; }, "   N2 = "},
       {"Excentricidad Θ = ", [](float Theta) { return Theta > 0; }, "   Θ = "}},
      [](std::span<const float> p, float A) { return numlib::noncentralSnedecorQuantile(p[0], p[1], p[2], A); }};
  runNoncentralSection(session, section);
}

}  // namespace invkav
