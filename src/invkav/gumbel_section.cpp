#include "invkav/gumbel_section.h"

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

constexpr const char* kPromptA = "Probabilidad acumulada izquierda A = F(x/Θ,ß) = ";
constexpr const char* kPromptX = "Valor de la variable x = ";
constexpr const char* kPromptTheta = "Modo de la variable Θ = ";
constexpr const char* kPromptBeta = "Parámetro de escala ß = ";

void modeOption(platform::Console& console, const GumbelFormulas& f) {
  shell::printLine(console, "  Calcularemos Θ, dados A, x y ß.");
  shell::printLine(console);
  const std::optional<float> A = readValue(console, kPromptA, 1, isProbability);
  if (!A) return;
  const std::optional<float> x = readValue(console, kPromptX, 1);
  if (!x) return;
  const std::optional<float> beta = readValue(console, kPromptBeta, 2, isPositive);
  if (!beta) return;

  const double theta = singleOrWide(f.mode(*x, *beta, f.logTerm(*A)));
  printSolution(console, "La solución es Θ = ", freeFormatQuantity(theta));
  shell::printLine(console);
  printCheckLine(console, "es decir F(", freeFormat(*x), freeFormatQuantity(theta), freeFormat(*beta),
                 f.cdf(*x, theta, *beta));
  shell::waitKey(console);
}

void scaleOption(platform::Console& console, const GumbelFormulas& f) {
  shell::printLine(console, "  Calcularemos ß, dados A, x y Θ.");
  shell::printLine(console);
  const std::optional<float> A = readValue(console, kPromptA, 1, isProbability);
  if (!A) return;
  const std::optional<float> x = readValue(console, kPromptX, 1);
  if (!x) return;
  const std::optional<float> theta = readValue(console, kPromptTheta, 1);
  if (!theta) return;

  // A log term of 0 is the area F takes at x = Θ for every ß, so with x ≠ Θ no scale
  // gives it; it falls under the same error line.
  const double logTerm = f.logTerm(*A);
  const double beta = logTerm != 0 ? singleOrWide(f.scale(*x, *theta, logTerm)) : 0.0;
  if (!(beta > 0) || !std::isfinite(beta)) {
    shell::printLine(console, "ERROR: No existe parámetro ß");
    shell::waitKey(console);
    return;
  }
  printSolution(console, "La solución es ß = ", freeFormatQuantity(beta));
  printCheckLine(console, "es decir F(", freeFormat(*x), freeFormat(*theta), freeFormatQuantity(beta),
                 f.cdf(*x, *theta, beta));
  shell::waitKey(console);
}

void tableOption(shell::Session& session, const GumbelFormulas& f) {
  platform::Console& console = session.console;
  shell::printLine(console, "  Calcularemos x, dados A, Θ y ß.");
  shell::printLine(console);
  const std::optional<float> theta = readValue(console, kPromptTheta, 1);
  if (!theta) return;
  const std::optional<float> beta = readValue(console, kPromptBeta, 1, isPositive);
  if (!beta) return;

  double mu = 0;
  double sigma = 0;
  shell::FractileTableSpec table;
  table.title = f.tableTitle;
  table.headings = {{"x", 23}};
  table.computeHeader = [&] {
    mu = singleOrWide(f.mean(*theta, *beta));
    sigma = singleOrWide(gumbelDeviation(*beta));
  };
  table.referenceText = [&] { return withoutBlanks(freeFormatQuantity(mu)); };
  table.printParameterHeader = [&](platform::Console& c) {
    shell::printLine(c, "Θ = " + freeFormat(*theta) + "     ß = " + freeFormat(*beta) +
                            "    µ = " + freeFormatQuantity(mu) + "    σ = " + freeFormatQuantity(sigma));
    shell::printLine(c);
  };
  table.row = [&](float A, const shell::ColumnTemplates&) {
    return shell::TableRow{{{21, freeFormatQuantity(f.fractile(*theta, *beta, f.logTerm(A)))}}, {}};
  };
  shell::runFractileTable(session, table);
}

}  // namespace

void runGumbelSection(shell::Session& session, const GumbelFormulas& formulas) {
  platform::Console& console = session.console;
  const auto menu = shell::standardMenuLines(
      formulas.menuTitle,
      {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)", "    2 - Dada A = F(x/Θ,ß) calcular Θ dados A, x y ß",
       "    3 - Dada A = F(x/Θ,ß) calcular ß dados A, x y Θ", "    4 - Dada A = F(x/Θ,ß) calcular x dados A, Θ y ß"});
  for (;;) {
    const int option = shell::optionMenu(session, menu, 4);
    console.clear();
    shell::printLine(console);
    shell::printText(console, formulas.heading);
    switch (option) {
      case 3: scaleOption(console, formulas); break;
      case 4: tableOption(session, formulas); break;
      default: modeOption(console, formulas); break;
    }
  }
}

void runGumbelMinimumSection(shell::Session& session) { runGumbelSection(session, kGumbelMinimum); }

void runGumbelMaximumSection(shell::Session& session) { runGumbelSection(session, kGumbelMaximum); }

}  // namespace invkav
