#include "invkav/standard_normal_section.h"

#include "invkav/normal_family.h"

namespace invkav {

namespace {

dialogue::FractileTable table(const Values&, SectionState&) {
  return {
      .title = "DISTRIBUCION NORMAL ESTANDAR",
      .headings = {{"z", dialogue::kZColumn}},
      .row =
          [](float A, const dialogue::ColumnTemplates&) {
            const std::optional<float> z = standardFractile(A);
            if (!z) return dialogue::TableRow{{}, kNoFractileReason};
            return dialogue::TableRow{{zCell(*z)}, {}};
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
