#include "invkav/noncentral_snedecor_section.h"

#include "invkav/parameter_line_table.h"
#include "invkav/typed_dialogues.h"

namespace invkav {

namespace {

dialogue::FractileTable table(const model::NoncentralSnedecor<float>& d, SectionState&) {
  return parameterLineTable(d, true);
}

}  // namespace

const SectionRecord& noncentralSnedecorSection() {
  static const SectionRecord kSection{
      .titleIndent = 2,
      .options = {"    1 - Tabla de funciones F(y) y G(y)",
                  "    2 - Dada A = F(y/N1,N2,Θ), calcular y dados A, N1, N2 y Θ"},
      .dialogues = {tableDialogue<table>("  Calcularemos y, dados A, N1, N2 y Θ.")},
  };
  return kSection;
}

}  // namespace invkav
