#include "invkav/beta_section.h"

#include <cmath>
#include <string>

#include "invkav/result_lines.h"
#include "numlib/beta_moments.h"
#include "numlib/beta_quantile.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

dialogue::FractileTable table(const Values& v, SectionState&) {
  const float a = v[0], b = v[1];
  const numlib::BetaMoments moments = numlib::betaMoments(a, b);
  const float mu = moments.mean;
  const float sigma = moments.deviation;
  return {
      .countPrompt = "Cantidad de valores=",
      .title = "DISTRIBUCION BETA (0;1)",
      .parameterHeader = {"a = " + freeFormat(a) + "     b = " + freeFormat(b) + "     µ = " + freeFormat(mu) +
                              "     σ = " + freeFormat(sigma),
                          ""},
      .reference = dialogue::freeFormatText(mu),
      .headings = {{"x"}},
      .row =
          [a, b](float A, const dialogue::ColumnTemplates&) {
            // The quantile is a single-precision value held in a double, printed as a double.
            const double x = numlib::betaQuantile(a, b, A);
            if (std::isnan(x)) {
              return dialogue::TableRow{
                  {}, "No se pudo calcular el fractil x para el área A = " + dialogue::freeFormatText(A) + "."};
            }
            // The search has the absolute tolerance 1E−6 from 0: a fractile below its first
            // bracket comes out as 0, which it is not.
            if (x == 0) return dialogue::TableRow{{" menor que .000001, la precisión de la búsqueda"}, {}};
            return dialogue::TableRow{{dialogue::freeFormatDouble(x)}, {}};
          },
  };
}

}  // namespace

const SectionRecord& betaSection() {
  static const SectionRecord kSection{
      .title = "         DISTRIBUCION BETA (0;1)",
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                  "    2 - Dada A = F(x/a,b) calcular x dados A, a y b"},
      .heading = "\nDISTRIBUCION BETA (0;1)",
      .dialogues = {{.intro = "  Calcularemos x, dados A, a y b.",
                     .prompts = parameterPrompts(catalogue::byCode(14)),
                     .table = table}},
  };
  return kSection;
}

}  // namespace invkav
