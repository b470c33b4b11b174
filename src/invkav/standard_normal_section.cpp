/*
 * Offers a single dialogue, a table that gives for each area A the standard normal fractile z, or
 * the reason why there is none.
 */
#include "invkav/standard_normal_section.h"

#include "invkav/normal_family.h"
#include "invkav/typed_dialogues.h"

namespace invkav {

namespace {

// Neither argument is named because z depends on A alone and nothing is kept for a later table.
dialogue::FractileTable table(const model::StandardNormal<float>&, SectionState&) {
  return {
      .headings = {{"z", dialogue::kZColumn}},
      .row =
          [](float A, const dialogue::ColumnTemplates&) {
            // An empty result becomes a row without cells that carries the reason instead.
            const std::optional<float> z = standardFractile(A);
            if (!z) return dialogue::TableRow{{}, kNoFractileReason};
            return dialogue::TableRow{{zCell(*z)}, {}};
          },
  };
}

}  // namespace

const SectionRecord& standardNormalSection() {
  static const SectionRecord kSection{
      .titleIndent = 6,
      .options = {"    1 - Tabla de funciones F(z), G(z), H(z), J(z)", "    2 - Tabla de fractiles z dadas A = F(z)"},
      .heading = kNormalFamilyHeading,
      .dialogues = {tableDialogue<table>("Calcularemos valores de z para distintos valores de área")},
  };
  return kSection;
}

}  // namespace invkav
