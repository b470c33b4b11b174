// The catalogue of codes and every program's own records for them: a code cannot be added in
// one place and missed in another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/distributions.h"
#include "doublelib/table_catalogue.h"
#include "grafkav/density_catalogue.h"
#include "invkav/section_table.h"
#include "tabkav/table_section.h"

namespace catalogue {
namespace {

// Keeps the catalogue's order, so the tests that compare a program's list with this one check the
// order of its codes as well as their presence.
std::vector<int> codesServedBy(Activity activity) {
  std::vector<int> codes;
  for (const Distribution& d : distributions()) {
    if (d.servedBy(activity)) codes.push_back(d.code);
  }
  return codes;
}

TEST(Catalogue, TwentyCodesAndWhichProgramServesEach) {
  const auto list = distributions();
  ASSERT_EQ(list.size(), 20u);
  for (const Distribution& d : list) {
    // The expected services are worked out from the code alone, so a new code outside these rules
    // fails here until they are changed.
    const bool calculator = d.code != 15 && d.code != 16;
    const bool plotter = d.code >= 6 && d.code <= 19;
    EXPECT_EQ(d.serves.calculator, calculator) << d.code;
    EXPECT_EQ(d.serves.plotter, plotter) << d.code;
    EXPECT_TRUE(d.serves.tables) << d.code;
    EXPECT_TRUE(d.serves.probabilities) << d.code;
  }
  EXPECT_EQ(find(9.0f)->name, "Gamma");
  EXPECT_EQ(find(2.0f), nullptr);
  // A fractional code must find nothing rather than be cut or rounded to the neighbouring 9.
  EXPECT_EQ(find(9.5f), nullptr);
  // 18 is the 20 codes less 15 and 16; 14 is the number of whole codes from 6 to 19, so that range
  // has no gaps.
  EXPECT_EQ(countServedBy(Activity::Calculator), 18u);
  EXPECT_EQ(countServedBy(Activity::Plotter), 14u);
}

TEST(Catalogue, CodesRiseAndParametersEndWithTheFirstEmptySymbol) {
  int last = 0;
  for (const Distribution& d : distributions()) {
    // Strictly greater, starting from 0: this rules out duplicates as well as zero and negative
    // codes.
    EXPECT_GT(d.code, last);
    last = d.code;
    // Looks at the slots behind the counted parameters, so a symbol placed after an empty one is
    // caught instead of being silently ignored.
    for (std::size_t i = d.parameterCount(); i < d.parameters.size(); ++i) EXPECT_TRUE(d.parameters[i].symbol.empty());
  }
  EXPECT_EQ(find(6.0f)->parameterCount(), 0u);
  EXPECT_EQ(find(22.0f)->parameterCount(), 3u);
}

TEST(Catalogue, CalculatorSectionsAreTheCalculatorCodes) {
  std::vector<int> sections;
  for (const invkav::SectionEntry& s : invkav::sectionTable()) sections.push_back(s.code);
  EXPECT_EQ(sections, codesServedBy(Activity::Calculator));
}

TEST(Catalogue, ASectionIsFoundByExactSinglePrecisionEquality) {
  for (const invkav::SectionEntry& s : invkav::sectionTable()) {
    const invkav::FoundSection found = invkav::findSection(static_cast<float>(s.code));
    // Compares addresses, not contents: the lookup must return the very section the table refers
    // to, and below it the catalogue's own entry.
    EXPECT_EQ(found.section, &s.section()) << s.code;
    EXPECT_EQ(found.distribution, find(static_cast<float>(s.code))) << s.code;
  }
  // 5.9999995f and 6.0000005f are the floats next to 6 on either side, so even the smallest
  // difference must miss. 15 is in the catalogue but has no calculator section.
  for (float code : {6.5f, 0.0f, -6.0f, 5.9999995f, 2.0f, 15.0f, 6.0000005f}) {
    EXPECT_EQ(invkav::findSection(code).section, nullptr) << code;
  }
}

TEST(Catalogue, DensityEntriesAreThePlotterCodes) {
  std::vector<int> entries;
  for (const grafkav::DensityEntry* entry : grafkav::densityCatalogue()) entries.push_back(entry->code);
  EXPECT_EQ(entries, codesServedBy(Activity::Plotter));
}

TEST(Catalogue, TableEntriesAreTheTableCodes) {
  std::vector<int> entries;
  for (const doublelib::TableEntry* entry : doublelib::tableEntries()) entries.push_back(entry->code);
  // Every distribution serves the tables, so the full list of 20 codes is expected here.
  EXPECT_EQ(entries, codesServedBy(Activity::Tables));
}

TEST(Catalogue, FunctionTableSectionsAreTheTableCodes) {
  std::vector<int> sections;
  for (const tabkav::TableSection& s : tabkav::tableSections()) sections.push_back(s.code());
  // Again the full list, this time against the sections that another program keeps for itself.
  EXPECT_EQ(sections, codesServedBy(Activity::Tables));
}

}  // namespace
}  // namespace catalogue
