#include "invkav/beta_section.h"

#include <cmath>
#include <optional>
#include <string>

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "invkav/answer_text.h"
#include "invkav/result_lines.h"
#include "invkav/typed_dialogues.h"
#include "numlib/models.h"
#include "solvers/float_root.h"
#include "solvers/true_cdfs.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

dialogue::FractileTable table(const model::Beta<float>& d, SectionState&) {
  const numlib::BetaMoments moments = numlib::moments(d);
  const float mu = moments.mean;
  const float sigma = moments.deviation;
  return {
      .countPrompt = "Cantidad de valores=",
      .parameterHeader = {"a = " + freeFormat(d.a) + "     b = " + freeFormat(d.b) + "     µ = " + freeFormat(mu) +
                              "     σ = " + freeFormat(sigma),
                          ""},
      .reference = dialogue::freeFormatText(mu),
      .headings = {{"x"}},
      .row =
          [d](float A, const dialogue::ColumnTemplates&) {
            // The quantile is a single-precision value held in a double, good to its
            // search's absolute tolerance 1E−6 (a fractile below its first bracket comes out
            // as 0): the row shows the root narrowed to floats with its true digits.
            const double x = numlib::quantile(d, A);
            if (std::isnan(x)) {
              return dialogue::TableRow{
                  {}, "No se pudo calcular el fractil x para el área A = " + dialogue::freeFormatText(A) + "."};
            }
            constexpr float kTolerance = solvers::kQuantileTolerance<model::Beta<float>>;
            const std::optional<solvers::FloatRoot> root = solvers::narrowFractile(d, A, static_cast<float>(x));
            return dialogue::TableRow{{fractileText(root, static_cast<float>(x), kTolerance)}, {}};
          },
  };
}

}  // namespace

const SectionRecord& betaSection() {
  static const SectionRecord kSection{
      .titleIndent = 9,
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                  "    2 - Dada A = F(x/a,b) calcular x dados A, a y b"},
      .heading = {.emptyLinesBefore = 1, .after = ""},
      .dialogues = {tableDialogue<table>("  Calcularemos x, dados A, a y b.")},
  };
  return kSection;
}

}  // namespace invkav
