#include "invkav/pareto_section.h"

#include <cmath>
#include <optional>
#include <string>

#include "invkav/section_dialogue.h"
#include "invkav/wide_quantity.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

using shell::freeFormat;

constexpr const char* kPromptA = "Probabilidad acumulada izquierda A = F(x/Θ,b) = ";
constexpr const char* kPromptX = "Valor de la variable x = ";

// ln(1 − A), which keeps its digits for areas too small to change 1 − A.
double logOfComplement(float A) { return std::log1p(-static_cast<double>(A)); }

// F(x/Θ,b) = 1 − (Θ/x)^b.
double paretoCdf(double x, double theta, double b) { return 1 - std::pow(theta / x, b); }

// Θ·exp(e) printed in free format, from its logarithm where it leaves the double range.
std::string scaledExpText(double theta, double e) {
  const double value = theta * std::exp(e);
  if (std::isfinite(value) && value != 0) return freeFormatQuantity(value);
  return freeFormatFromLog(std::log(theta) + e);
}

void minimumOption(platform::Console& console) {
  shell::printLine(console, "  Calcularemos Θ, dados A, x y b.");
  shell::printLine(console);
  const std::optional<float> A = readValue(console, kPromptA, 1, isProbability);
  if (!A) return;
  const std::optional<float> x = readValue(console, kPromptX, 1, isPositive);
  if (!x) return;
  const std::optional<float> b = readValue(console, "Parámetro de forma b = ", 2, isPositive);
  if (!b) return;

  // Θ = x·(1 − A)^(1/b); (Θ/x)^b is then 1 − A.
  const double e = logOfComplement(*A) / *b;
  const double theta = singleOrWide(*x * std::exp(e));
  if (theta != 0) {
    printSolution(console, "La solución es Θ = ", freeFormatQuantity(theta));
    shell::printLine(console);
    printCheckLine(console, "es decir F(", freeFormat(*x), freeFormatQuantity(theta), freeFormat(*b),
                   paretoCdf(*x, theta, *b));
  } else {
    // Θ below the double range, known by its logarithm; the check line needs its digits.
    const double lnTheta = std::log(static_cast<double>(*x)) + e;
    printSolution(console, "La solución es Θ = ", freeFormatFromLog(lnTheta));
    shell::printLine(console);
    if (printableFromLog(lnTheta)) {
      printCheckLine(console, "es decir F(", freeFormat(*x), freeFormatFromLog(lnTheta), freeFormat(*b),
                     1 - std::exp(*b * e));
    }
  }
  shell::waitKey(console);
}

void shapeOption(platform::Console& console) {
  shell::printLine(console, "  Calcularemos b, dados A, x y Θ.");
  shell::printLine(console);
  const std::optional<float> A = readValue(console, kPromptA, 1, isProbability);
  if (!A) return;
  const std::optional<float> x = readValue(console, kPromptX, 1, isPositive);
  if (!x) return;
  // Θ must lie below x, and be positive like the minimum of the table: ln(Θ/x) has no
  // value otherwise.
  const std::optional<float> theta = readValue(console, "Valor mínimo de la variable, Θ = ", 1);
  if (!theta || !(*theta < *x) || !(*theta > 0)) return;

  // b = ln(1 − A)/ln(Θ/x): both logarithms are negative.
  const double b = singleOrWide(logOfComplement(*A) / std::log(static_cast<double>(*theta) / *x));
  printSolution(console, "La solución es b = ", freeFormatQuantity(b));
  printCheckLine(console, "es decir F(", freeFormat(*x), freeFormat(*theta), freeFormatQuantity(b),
                 paretoCdf(*x, *theta, b));
  shell::waitKey(console);
}

void tableOption(shell::Session& session, float& mu) {
  platform::Console& console = session.console;
  shell::printLine(console, "  Calcularemos x, dados A, Θ y b.");
  shell::printLine(console);
  const std::optional<float> theta = readValue(console, "Valor mínimo de la variable Θ = ", 1, isPositive);
  if (!theta) return;
  const std::optional<float> b = readValue(console, "Parámetro de forma b  = ", 1, isPositive);
  if (!b) return;

  // The mean exists for b > 1 and the deviation for b > 2; the header shows only those.
  double mean = 0;
  double sigma = 0;
  shell::FractileTableSpec table;
  table.title = "DISTRIBUCION DE PARETO";
  table.headings = {{"x", 23}};
  table.computeHeader = [&] {
    if (!(*b > 1)) return;
    mean = singleOrWide(*theta / (static_cast<double>(*b) - 1) * *b);
    if (heldBySingle(mean)) mu = static_cast<float>(mean);
    if (*b > 2) sigma = singleOrWide(std::sqrt(*b / (static_cast<double>(*b) - 2)) / (*b - 1.0) * *theta);
  };
  // The value template is not printed here; a mean beyond the single range is measured on
  // its text like any other.
  table.referenceText = [&] {
    return withoutBlanks(*b > 1 && !heldBySingle(mean) ? freeFormatQuantity(mean) : freeFormat(mu));
  };
  table.printParameterHeader = [&](platform::Console& c) {
    std::string line = "Θ = " + freeFormat(*theta) + "     b = " + freeFormat(*b);
    if (*b > 1) line += "    µ = " + freeFormatQuantity(mean);
    if (*b > 2) line += "    σ = " + freeFormatQuantity(sigma);
    shell::printLine(c, line);
    if (*b > 2) shell::printLine(c);
  };
  table.row = [&](float A, const shell::ColumnTemplates&) {
    // x = Θ/(1 − A)^(1/b).
    return shell::TableRow{{{21, scaledExpText(*theta, -logOfComplement(A) / *b)}}, {}};
  };
  shell::runFractileTable(session, table);
}

}  // namespace

void runParetoSection(shell::Session& session) {
  platform::Console& console = session.console;
  const auto menu = shell::standardMenuLines(
      "         DISTRIBUCION DE PARETO",
      {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)", "    2 - Dada A = F(x/Θ,b) calcular Θ dados A, x y b",
       "    3 - Dada A = F(x/Θ,b) calcular b dados A, x y Θ", "    4 - Dada A = F(x/Θ,b) calcular x dados A, Θ y b"});
  // The table's reference value keeps the last mean computed, as b ≤ 1 computes none.
  float mu = 0;
  for (;;) {
    const int option = shell::optionMenu(session, menu, 4);
    console.clear();
    shell::printLine(console);
    shell::printText(console, "DISTRIBUCION DE PARETO.");
    switch (option) {
      case 3: shapeOption(console); break;
      case 4: tableOption(session, mu); break;
      default: minimumOption(console); break;
    }
  }
}

}  // namespace invkav
