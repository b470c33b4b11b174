#include "invkav/gamma_section.h"

#include <cmath>
#include <optional>
#include <string>

#include "invkav/chi_square_fractile.h"
#include "invkav/gamma_shape_search.h"
#include "invkav/section_dialogue.h"
#include "invkav/wide_quantity.h"
#include "numlib/gamma_cdf.h"
#include "numlib/gamma_leading_term.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

using shell::freeFormat;

constexpr const char* kPromptA = "Probabilidad acumulada izquierda A = Fg(x/r,L) = ";
constexpr const char* kPromptX = "Valor de la variable x = ";
constexpr const char* kPromptR = "Número dado de fallas r = ";
constexpr const char* kPromptL = "Tasa dada de fallas L = ";

// The chi-square fractile Q(2r, A), or nothing where it has no value (2r beyond the
// single range).
std::optional<ChiSquareFractile> chiSquareFractileOfShape(float r, float A) {
  const double nu = 2.0 * r;
  if (!fitsSingle(nu)) return std::nullopt;
  return chiSquareFractile(static_cast<float>(nu), A);
}

// The text of Q/(2·v) for the fractile Q: from the float and v in double, or from the
// logarithms where Q lies below the single range.
std::string halfFractileOver(const ChiSquareFractile& q, float v) {
  if (q.belowSingle) return freeFormatFromLog(q.logValue - std::log(2.0 * v));
  return freeFormatQuantity(q.value / (2.0 * v));
}

void rateOption(platform::Console& console) {
  shell::printLine(console, "  Calcularemos L, dados A, x y r.");
  shell::printLine(console);
  const std::optional<float> A = readValue(console, kPromptA, 1, isProbability);
  if (!A) return;
  const std::optional<float> x = readValue(console, kPromptX, 1, isPositive);
  if (!x) return;
  const std::optional<float> r = readValue(console, kPromptR, 2, isPositive);
  if (!r) return;

  // Fg(x/r,L) is the chi-square distribution with 2r degrees of freedom at 2·L·x.
  const std::optional<ChiSquareFractile> q = chiSquareFractileOfShape(*r, *A);
  if (!q) {
    printNoResult(console, "No se puede calcular L: no hay fractil chi-cuadrado con 2r grados de libertad.");
    shell::waitKey(console);
    return;
  }
  printSolution(console, "La solución es L = ", halfFractileOver(*q, *x));
  shell::printLine(console);
  // Fg depends on x and L only through L·x = Q/2, which a float holds even where L
  // itself lies outside the single range; below the single range Fg is the leading term
  // of its series at ln(Q/2).
  double check = 0;
  std::string rate;
  if (q->belowSingle) {
    check = numlib::gammaCdfBelowSingle(q->logValue - std::log(2.0), *r);
    rate = freeFormatFromLog(q->logValue - std::log(2.0 * *x));
  } else {
    const double L = singleOrWide(q->value / (2.0 * *x));
    check = heldBySingle(L) ? numlib::gammaCdf(*x, *r, static_cast<float>(L))
                            : numlib::gammaCdf(1.0f, *r, static_cast<float>(q->value / 2.0));
    rate = freeFormatQuantity(L);
  }
  if (std::isnan(check)) {
    printNoResult(console, "No se puede calcular Fg(x/r,L) para comprobar la solución.");
  } else {
    printCheckLine(console, "es decir Fg(", freeFormat(*x), freeFormat(*r), rate, check);
  }
  shell::waitKey(console);
}

void shapeOption(platform::Console& console) {
  shell::printLine(console, "  Calcularemos r, dados A, x y L.");
  shell::printLine(console);
  const std::optional<float> A = readValue(console, kPromptA, 1, isProbability);
  if (!A) return;
  const std::optional<float> x = readValue(console, kPromptX, 1, isPositive);
  if (!x) return;
  const std::optional<float> L = readValue(console, kPromptL, 1, isPositive);
  if (!L) return;

  const GammaShapeResult found = findGammaShape(*A, *x, *L);
  switch (found.outcome) {
    case GammaShapeResult::Outcome::Found:
      printSolution(console, "La solución es R = ", freeFormat(found.r));
      shell::printLine(console);
      printCheckLine(console, "es decir Fg(", freeFormat(*x), freeFormat(found.r), freeFormat(*L),
                     numlib::gammaCdf(*x, found.r, *L));
      break;
    case GammaShapeResult::Outcome::ZeroForEveryR:
      printNoResult(console, "No hay solución: L·x es tan pequeño que Fg(x/r,L) = 0 para todo r.");
      break;
    case GammaShapeResult::Outcome::NoStartBelow:
      printNoResult(console, "No se puede calcular r: Fg(x/r,L) no pasa de A ni para r muy pequeño.");
      break;
    case GammaShapeResult::Outcome::NotComputable:
      printNoResult(console, "No se puede calcular r: Fg(x/r,L) no tiene valor para formas r tan grandes.");
      break;
  }
  shell::waitKey(console);
}

void tableOption(shell::Session& session) {
  platform::Console& console = session.console;
  shell::printLine(console, "  Calcularemos x, dados A, r y L.");
  shell::printLine(console);
  const std::optional<float> r = readValue(console, kPromptR, 1, isPositive);
  if (!r) return;
  const std::optional<float> L = readValue(console, kPromptL, 1, isPositive);
  if (!L) return;

  double mu = 0;
  double sigma = 0;
  shell::FractileTableSpec table;
  table.title = "DISTRIBUCION GAMMA";
  table.headings = {{"x", 23}};
  table.computeHeader = [&] {
    mu = singleOrWide(static_cast<double>(*r) / *L);
    sigma = singleOrWide(std::sqrt(static_cast<double>(*r)) / *L);
  };
  table.referenceText = [&] { return withoutBlanks(freeFormatQuantity(mu)); };
  table.printParameterHeader = [&](platform::Console& c) {
    shell::printLine(c, "r = " + freeFormat(*r) + "     L = " + freeFormat(*L) + "    µ = " + freeFormatQuantity(mu) +
                            "    σ = " + freeFormatQuantity(sigma));
    shell::printLine(c);
  };
  table.row = [&](float A, const shell::ColumnTemplates&) {
    const std::optional<ChiSquareFractile> q = chiSquareFractileOfShape(*r, A);
    if (!q) return shell::TableRow{{}, "No hay fractil chi-cuadrado con 2r grados de libertad: la tabla termina aquí."};
    return shell::TableRow{{{21, halfFractileOver(*q, *L)}}, {}};
  };
  shell::runFractileTable(session, table);
}

}  // namespace

void runGammaSection(shell::Session& session) {
  platform::Console& console = session.console;
  const auto menu = shell::standardMenuLines(
      "           DISTRIBUCION GAMMA",
      {"    1 - Tabla de funciones F(x), G(x), H(x) y J(x)", "    2 - Dada A = Fg(x/r,L), calcular L dados A, x y r",
       "    3 - Dada A = Fg(x/r,L), calcular r dados A, x y L",
       "    4 - Dada A = Fg(x/r,L), calcular x dados A, r y L"});
  for (;;) {
    const int option = shell::optionMenu(session, menu, 4);
    console.clear();
    shell::printText(console, "DISTRIBUCION GAMMA");
    switch (option) {
      case 3: shapeOption(console); break;
      case 4: tableOption(session); break;
      default: rateOption(console); break;
    }
  }
}

}  // namespace invkav
