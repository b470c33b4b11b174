#include "invkav/normal_section.h"

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "invkav/normal_family.h"
#include "invkav/typed_dialogues.h"
#include "numlib/single_precision_limits.h"

namespace invkav {

namespace {

dialogue::FractileTable table(const model::Normal<float>& d, SectionState&) {
  const float mu = d.mu, sigma = d.sigma;
  return {
      .reference = dialogue::freeFormatText(mu),
      .headings = {{"z", dialogue::kZColumn}, {"x", dialogue::kXColumn}},
      .row =
          [mu, sigma](float A, const dialogue::ColumnTemplates& templates) {
            const std::optional<float> z = standardFractile(A);
            if (!z) return dialogue::TableRow{{}, kNoFractileReason};
            const double x = static_cast<double>(mu) + static_cast<double>(sigma) * *z;
            return dialogue::TableRow{{zCell(*z), dialogue::formatPicture(templates.value, numlib::singleOrWide(x))},
                                      {}};
          },
  };
}

}  // namespace

const SectionRecord& normalSection() {
  // The one menu without a leading empty line and without indentation.
  static const SectionRecord kSection{
      .options = {"1 - Tabla de funciones F(x), G(x), H(x), J(x)", "2 - Tabla de fractiles x dadas A = F(x)"},
      .layout = MenuLayout::Plain,
      .heading = kNormalFamilyHeading,
      .dialogues = {tableDialogue<table>(
          "Calcularemos valores de x para distintos valores de área",
          {dialogue::parameterPrompt(catalogue::kNormalMean),
           dialogue::parameterPrompt(catalogue::kNormalDeviation, catalogue::kAnyValue)})},
  };
  return kSection;
}

}  // namespace invkav
