#include "invkav/noncentral_student_section.h"

#include "invkav/parameter_line_table.h"
#include "invkav/typed_dialogues.h"

namespace invkav {

namespace {

dialogue::FractileTable table(const model::NoncentralStudent<float>& d, SectionState&) {
  return parameterLineTable(d, false);
}

}  // namespace

const SectionRecord& noncentralStudentSection() {
  static const SectionRecord kSection{
      .titleIndent = 3,
      .options = {"    1 - Tabla de funciones F(y) y G(y)", "    2 - Dada A = F(y/NU,Θ), calcular y dados A, NU y Θ"},
      .dialogues = {tableDialogue<table>("  Calcularemos y, dados A, NU y Θ.")},
  };
  return kSection;
}

}  // namespace invkav
