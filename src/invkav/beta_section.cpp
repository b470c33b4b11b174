#include "invkav/beta_section.h"

#include <cmath>
#include <optional>

#include "invkav/section_dialogue.h"
#include "numlib/beta_quantile.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

using shell::freeFormat;

void tableDialogue(shell::Session& session) {
  platform::Console& console = session.console;
  shell::printLine(console);
  shell::printText(console, "DISTRIBUCION BETA (0;1)");
  shell::printLine(console, "  Calcularemos x, dados A, a y b.");
  shell::printLine(console);
  const std::optional<float> a = readValue(console, "Primer parámetro a = ", 1, isPositive);
  if (!a) return;
  const std::optional<float> b = readValue(console, "Segundo parámetro b  = ", 1, isPositive);
  if (!b) return;

  float mu = 0;
  float sigma = 0;
  shell::FractileTableSpec table;
  table.countPrompt = "Cantidad de valores=";
  table.title = "DISTRIBUCION BETA (0;1)";
  table.headings = {{"x", 23}};
  table.computeHeader = [&] {
    const double sum = static_cast<double>(*a) + *b;
    mu = static_cast<float>(*a / sum);
    sigma = static_cast<float>(std::sqrt((1 - static_cast<double>(mu)) / (sum + 1) * mu));
  };
  table.referenceValue = [&] { return mu; };
  table.printParameterHeader = [&](platform::Console& c) {
    shell::printLine(c, "a = " + freeFormat(*a) + "     b = " + freeFormat(*b) + "     µ = " + freeFormat(mu) +
                            "     σ = " + freeFormat(sigma));
    shell::printLine(c);
  };
  table.row = [&](float A, const shell::ColumnTemplates&) {
    // The quantile is a single-precision value held in a double, printed as a double.
    const double x = numlib::betaQuantile(*a, *b, A);
    if (std::isnan(x))
      return shell::TableRow{{}, "No se pudo calcular el fractil x para el área A = " + shell::freeFormatText(A) + "."};
    // The search has the absolute tolerance 1E−6 from 0: a fractile below its first
    // bracket comes out as 0, which it is not.
    if (x == 0) return shell::TableRow{{{21, " menor que .000001, la precisión de la búsqueda"}}, {}};
    return shell::TableRow{{{21, shell::freeFormatDouble(x)}}, {}};
  };
  shell::runFractileTable(session, table);
}

}  // namespace

void runBetaSection(shell::Session& session) {
  platform::Console& console = session.console;
  const auto menu = shell::standardMenuLines(
      "         DISTRIBUCION BETA (0;1)",
      {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)", "    2 - Dada A = F(x/a,b) calcular x dados A, a y b"});
  for (;;) {
    shell::optionMenu(session, menu, 2);
    console.clear();
    tableDialogue(session);
  }
}

}  // namespace invkav
