// The sections of the function tables are data tied to the catalogue and to the values: each
// asks for the catalogue's parameters, with prompts that name their symbols, and shows the
// values of its own code.

#include "tabkav/table_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/distributions.h"
#include "tabkav/table_section_loop.h"

namespace tabkav {
namespace {

std::vector<std::string_view> promptTexts(const TableSection& section) {
  std::vector<std::string_view> texts;
  for (const dialogue::Prompt& p : section.prompts) texts.push_back(p.text);
  for (const dialogue::ParameterPrompt& p : section.plotterPrompts) texts.push_back(p.text);
  return texts;
}

TEST(TableSections, EachAsksForTheCatalogueParametersAndShowsItsOwnValues) {
  for (const TableSection& section : tableSections()) {
    const catalogue::Distribution* d = catalogue::find(static_cast<float>(section.code));
    ASSERT_NE(d, nullptr) << section.code;
    EXPECT_EQ(section.values().code, section.code);
    const std::vector<std::string_view> texts = promptTexts(section);
    ASSERT_EQ(texts.size(), d->parameterCount()) << section.code;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // The symbol stands in the prompt as a word: "... n = ", "... lambda (Parámetro ...".
      const std::string symbol = " " + std::string(d->parameters[i]) + " ";
      EXPECT_NE(std::string(texts[i]).find(symbol), std::string::npos) << section.code << ": " << texts[i];
      EXPECT_TRUE(texts[i].ends_with("= ")) << texts[i];
    }
    const bool discrete = section.values().kind == doublelib::TableKind::Discrete;
    EXPECT_EQ(section.variable == "r", discrete) << section.code;
  }
}

TEST(TableSections, FoundByExactSinglePrecisionEquality) {
  for (const TableSection& section : tableSections()) {
    EXPECT_EQ(findTableSection(static_cast<float>(section.code)), &section);
  }
  for (float code : {0.0f, 2.0f, 4.0f, 6.5f, 23.0f, -1.0f, 14.999999f}) EXPECT_EQ(findTableSection(code), nullptr);
}

// The menu's option line names the columns of the table's kind.
TEST(TableSections, TheOptionLineOfEveryKind) {
  for (const TableSection& section : tableSections()) {
    const std::string option = tableMenuLines(section)[5];
    const std::string v(section.variable);
    switch (section.values().kind) {
      case doublelib::TableKind::Discrete:
        EXPECT_EQ(option, "    1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)");
        break;
      case doublelib::TableKind::FourFunctions:
        EXPECT_EQ(option,
                  "    1 - Tabla de funciones f(" + v + "), F(" + v + "), G(" + v + "), H(" + v + ") y J(" + v + ")");
        break;
      case doublelib::TableKind::TwoFunctions:
        EXPECT_EQ(option, "    1 - Tabla de funciones f(" + v + "), F(" + v + ") y G(" + v + ")");
        break;
    }
  }
}

}  // namespace
}  // namespace tabkav
