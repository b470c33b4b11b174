/*
 * Defines the menu and the fractile table of a normal distribution. The dialogue collects the mean
 * and then the deviation, and table captures both in a row function that turns each area into z
 * and then into x.
 */
#include "invkav/normal_section.h"

#include "invkav/normal_family.h"
#include "invkav/wide_quantity.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

namespace {

dialogue::FractileTable table(const Values& v, SectionState&) {
  // Copied out of v so that the row function, which outlives this call, holds its own values.
  const float mu = v[0], sigma = v[1];
  return {
      .title = "DISTRIBUCION NORMAL",
      .reference = dialogue::freeFormatText(mu),
      .headings = {{"z", dialogue::kZColumn}, {"x", dialogue::kXColumn}},
      .row =
          [mu, sigma](float A, const dialogue::ColumnTemplates& templates) {
            const std::optional<float> z = standardFractile(A);
            // Without z there is no x either, so the row carries no cells, only the reason.
            if (!z) return dialogue::TableRow{{}, kNoFractileReason};
            // Computed in double so that the product and sum keep digits a float would lose; µ =
            // 10, σ = 2 and z = 1.96 give x = 13.92.
            const double x = static_cast<double>(mu) + static_cast<double>(sigma) * *z;
            return dialogue::TableRow{{zCell(*z), dialogue::formatPicture(templates.value, singleOrWide(x))}, {}};
          },
  };
}

}  // namespace

const SectionRecord& normalSection() {
  // The one menu without a leading empty line and without indentation.
  static const SectionRecord kSection{
      .title = "DISTRIBUCION NORMAL",
      .options = {"1 - Tabla de funciones F(x), G(x), H(x), J(x)", "2 - Tabla de fractiles x dadas A = F(x)"},
      .layout = MenuLayout::Plain,
      .heading = "DISTRIBUCION NORMAL\n\nCalcularemos valores de x para distintos valores de área\n\n",
      .dialogues = {{.prompts = {dialogue::parameterPrompt(catalogue::kNormalMean), dialogue::parameterPrompt(catalogue::kNormalDeviation, catalogue::kAnyValue)}, .table = table}},
  };
  return kSection;
}

}  // namespace invkav
