/*
 * Supplies the menu and single dialogue for y; the typed values arrive as a model object, which
 * table passes on to the shared table builder.
 */
#include "invkav/noncentral_chi_square_section.h"

#include "invkav/parameter_line_table.h"
#include "invkav/typed_dialogues.h"

namespace invkav {

namespace {

dialogue::FractileTable table(const model::NoncentralChiSquare<float>& d, SectionState&) {
  // true marks the positive half-line, so a y too small for single precision gets the below-single
  // text.
  return parameterLineTable(d, true);
}

}  // namespace

const SectionRecord& noncentralChiSquareSection() {
  static const SectionRecord kSection{
      .titleIndent = 2,
      .options = {"    1 - Tabla de funciones F(y) y G(y)", "    2 - Dada A = F(y/NU,Θ), calcular y dados A, NU y Θ"},
      .dialogues = {tableDialogue<table>("  Calcularemos y, dados A, NU y Θ.")},
  };
  return kSection;
}

}  // namespace invkav
