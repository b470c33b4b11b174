// The sections of the function tables are the catalogue's entries tied to the values: each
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

TEST(TableSections, EachAsksForTheCatalogueParametersAndShowsItsOwnValues) {
  ASSERT_EQ(tableSections().size(), catalogue::countServedBy(catalogue::Activity::Tables));
  for (const TableSection& section : tableSections()) {
    const catalogue::Distribution& d = *section.distribution;
    EXPECT_EQ(section.values->code, d.code);
    for (const catalogue::Parameter& parameter : d.parameterList()) {
      // The symbol stands in the prompt as a word: "... n = ", "... lambda (Parámetro ...".
      const std::string symbol = " " + std::string(parameter.symbol) + " ";
      EXPECT_NE(std::string(parameter.prompt).find(symbol), std::string::npos) << d.code << ": " << parameter.prompt;
      EXPECT_TRUE(parameter.prompt.ends_with("= ")) << parameter.prompt;
    }
    const bool discrete = section.values->kind == doublelib::TableKind::Discrete;
    EXPECT_EQ(d.discrete, discrete) << d.code;
    EXPECT_EQ(d.variable == "r", discrete) << d.code;
  }
}

TEST(TableSections, FoundByExactSinglePrecisionEquality) {
  for (const TableSection& section : tableSections()) {
    EXPECT_EQ(findTableSection(static_cast<float>(section.code())), &section);
  }
  for (float code : {0.0f, 2.0f, 4.0f, 6.5f, 23.0f, -1.0f, 14.999999f}) EXPECT_EQ(findTableSection(code), nullptr);
}

// The menu's option line names the columns of the table's kind.
TEST(TableSections, TheOptionLineOfEveryKind) {
  for (const TableSection& section : tableSections()) {
    const std::string option = tableMenuLines(section)[5];
    const std::string v(section.distribution->variable);
    switch (section.values->kind) {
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
