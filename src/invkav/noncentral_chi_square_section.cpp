/*
 * Describes the noncentral chi-square distribution as data and hands it to the shared section
 * loop, which does the prompting and prints the table. The parameter order fixes the quantile's
 * arguments: NU arrives as p[0] and Θ as p[1].
 */
#include "invkav/noncentral_chi_square_section.h"

#include "invkav/noncentral_table_section.h"
#include "numlib/noncentral_quantiles.h"

namespace invkav {

// positiveSupport keeps its default of true.
void runNoncentralChiSquareSection(shell::Session& session) {
  const NoncentralSection section{
      "  DISTRIBUCION CHI-CUADRADO EXCENTRICA",
      "    2 - Dada A = F(y/NU,Θ), calcular y dados A, NU y Θ",
      "DISTRIBUCION CHI-CUADRADO EXCENTRICA.",
      "  Calcularemos y, dados A, NU y Θ.",
      "DISTRIBUCION CHI-CUADRADO EXCENTRICA",
      {{"Número de grados de libertad NU = ", [](float NU) { return NU > 0; }, "NU = "},
       {"Excentricidad Θ = ", [](float Theta) { return Theta >= 0; }, "   Θ = "}},
      [](std::span<const float> p, float A) { return numlib::noncentralChiSquareQuantile(p[0], p[1], A); }};
  runNoncentralSection(session, section);
}

}  // namespace invkav
