/*
 * Describes the section of the standard normal, whose single dialogue goes straight to a fractile
 * table: with no parameters to ask for, it has neither prompts nor intro, and the table ignores
 * the values and state it is given.
 */
#include "invkav/standard_normal_section.h"

#include "invkav/normal_family.h"

namespace invkav {

namespace {

shell::FractileTable table(const Values&, SectionState&) {
  return {
      .title = "DISTRIBUCION NORMAL ESTANDAR",
      .headings = {{"z", shell::kZColumn}},
      .row =
          [](float A, const shell::ColumnTemplates&) {
            // Without a fractile the row carries no cells, only the reason to show in their place.
            const std::optional<float> z = standardFractile(A);
            if (!z) return shell::TableRow{{}, kNoFractileReason};
            return shell::TableRow{{zCell(*z)}, {}};
          },
  };
}

}  // namespace

const SectionRecord& standardNormalSection() {
  static const SectionRecord kSection{
      .title = "      DISTRIBUCION NORMAL ESTANDAR",
      .options = {"    1 - Tabla de funciones F(z), G(z), H(z), J(z)", "    2 - Tabla de fractiles z dadas A = F(z)"},
      .heading = "DISTRIBUCION NORMAL ESTANDAR\n\nCalcularemos valores de z para distintos valores de área\n\n",
      .dialogues = {{.table = table}},
  };
  return kSection;
}

}  // namespace invkav
