#include "invkav/chi_square_section.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "invkav/chi_square_fractile.h"
#include "invkav/chi_square_nu_search.h"
#include "invkav/degrees_of_freedom_section.h"
#include "invkav/wide_quantity.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"
#include "shell/picture_format.h"

namespace invkav {

namespace {

// Above 100 degrees of freedom the quantile is the Wilson–Hilferty value itself, shown
// with three decimals. A fractile below the single range shows its digits from its
// logarithm.
shell::TableRow fractileRow(float Nu, float A) {
  const std::optional<ChiSquareFractile> X = chiSquareFractile(Nu, A);
  if (!X || !std::isfinite(X->value)) return {};
  std::string text;
  if (X->belowSingle) {
    text = freeFormatFromLog(X->logValue);
  } else {
    text = Nu > 100 ? shell::formatPicture("####.###", X->value) : shell::freeFormat(X->value);
  }
  return shell::TableRow{{{21, text}}, {}};
}

}  // namespace

void runChiSquareSection(shell::Session& session) {
  static constexpr DegreesOfFreedomSection kSection = {
      "       DISTRIBUCION CHI-CUADRADO",
      "    1 - Tabla de funciones F(x), G(x), H(x) y J(x)",
      "    2 - Dada A = F(x/Nu), calcular Nu dados A y x",
      "    3 - Dada A = F(x/Nu), calcular x dados A y Nu",
      "DISTRIBUCION CHI-CUADRADO.",
      "  Calcularemos Nu, dados A y x.",
      "Probabilidad acumulada izquierda A = F(x/Nu) = ",
      "Valor de la variable x = ",
      true,
      searchChiSquareNu,
      chiSquareCdf,
      "  Calcularemos X, dados A y Nu.",
      "DISTRIBUCION CHI-CUADRADO",
      "X",
      fractileRow,
  };
  runDegreesOfFreedomSection(session, kSection);
}

}  // namespace invkav
