/*
 * Keeps the distributions in one constant table, handed out whole as a span or searched by code;
 * the entries last as long as the program, so pointers to them stay valid.
 */
#include "kav/distribution_catalogue.h"

#include <array>

namespace kav {

namespace {

// Codes have gaps (2 and 4 are absent), so a code is not an index. The flags are calculator, then
// plotter.
constexpr std::array<Distribution, 20> kDistributions = {{
    {1, "Binomial", true, false},
    {3, "Hipergeométrica", true, false},
    {5, "Poisson", true, false},
    {6, "Normal estándar", true, true},
    {7, "Normal", true, true},
    {8, "Log-normal", true, true},
    {9, "Gamma", true, true},
    {10, "Weibull", true, true},
    {11, "Gumbel del mínimo", true, true},
    {12, "Gumbel del máximo", true, true},
    {13, "Pareto", true, true},
    {14, "Beta (0;1)", true, true},
    {15, "Gamma invertida", false, true},
    {16, "Beta invertida", false, true},
    {17, "Chi-cuadrado", true, true},
    {18, "t de Student", true, true},
    {19, "F de Fisher-Snedecor", true, true},
    {20, "Chi-cuadrado excéntrica", true, false},
    {21, "Student excéntrica", true, false},
    {22, "Snedecor excéntrica", true, false},
}};

}  // namespace

std::span<const Distribution> distributions() { return kDistributions; }

const Distribution* findDistribution(float code) {
  for (const Distribution& d : kDistributions) {
    // Small whole codes are exact in float; 2.5 or NaN equals none and gives nullptr.
    if (code == static_cast<float>(d.code)) return &d;
  }
  return nullptr;
}

}  // namespace kav
