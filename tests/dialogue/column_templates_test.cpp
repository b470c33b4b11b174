#include "dialogue/column_templates.h"

#include <gtest/gtest.h>

#include "dialogue/free_format.h"

namespace dialogue {
namespace {

struct AreaCase {
  float A1;
  float h;
  const char* area;
};

class AreaTemplate : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaTemplate, FromTheTextsOfA1AndH) {
  EXPECT_EQ(buildColumnTemplates(GetParam().A1, GetParam().h, 0).area, GetParam().area)
      << GetParam().A1 << " " << GetParam().h;
}

INSTANTIATE_TEST_SUITE_P(Table, AreaTemplate,
                         ::testing::Values(AreaCase{.05f, .05f, "##.##"}, AreaCase{.1f, .025f, "##.###"},
                                           AreaCase{.5f, 0.0f, "##.#"}, AreaCase{.9f, .01f, "##.##"},
                                           AreaCase{.9f, .06f, "##.##"},
                                           // a negative increment counts its "-"
                                           AreaCase{.95f, -.05f, "###.##"},
                                           // an integer increment counts all its characters
                                           AreaCase{.5f, 12.0f, "##.##"},
                                           // ".0000001": seven places after the point
                                           AreaCase{.5f, 1e-7f, "##.#######"},
                                           // exponent texts are measured like any other:
                                           // "1.5E-08" has its point at 2 and five characters after it
                                           AreaCase{.5f, 1.5e-8f, "###.#####"},
                                           // "1E-09" has no point: D is its length
                                           AreaCase{.5f, 1e-9f, "##.#####"}));

struct ValueCase {
  float m;
  const char* value;
};

class ValueTemplate : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTemplate, FromTheTextOfM) {
  EXPECT_EQ(buildColumnTemplates(.05f, .05f, GetParam().m).value, GetParam().value) << GetParam().m;
}

INSTANTIATE_TEST_SUITE_P(Table, ValueTemplate,
                         ::testing::Values(ValueCase{100.0f, "####.###"}, ValueCase{2.5f, "###.#"},
                                           ValueCase{0.5f, "##.#"}, ValueCase{-3.0f, "###.##"}, ValueCase{0.0f, "##.#"},
                                           ValueCase{1.648721f, "###.######"}, ValueCase{-0.25f, "###.##"},
                                           // "1.5E+10": point at 2, five characters after it
                                           ValueCase{1.5e10f, "###.#####"}));

TEST(ValueTemplateFromText, MeasuresTheTextAsTheValueWouldBe) {
  // A text that a float also has gives the same templates as the float.
  for (const ValueCase& c :
       {ValueCase{100.0f, "####.###"}, ValueCase{-3.0f, "###.##"}, ValueCase{1.648721f, "###.######"}}) {
    const ColumnTemplates fromValue = buildColumnTemplates(.1f, .025f, c.m);
    const ColumnTemplates fromText = buildColumnTemplatesFromText(.1f, .025f, freeFormatText(c.m));
    EXPECT_EQ(fromText.value, fromValue.value) << c.m;
    EXPECT_EQ(fromText.area, fromValue.area) << c.m;
  }
  // A reference value beyond the single range, by its wide text.
  EXPECT_EQ(buildColumnTemplatesFromText(.05f, .05f, "1.5E+50").value, "###.#####");
  EXPECT_EQ(buildColumnTemplatesFromText(.05f, .05f, "4.023873E+2564").value, "###.############");
  EXPECT_EQ(buildColumnTemplatesFromText(.05f, .05f, "1E+300").value, "#######.######");
}

}  // namespace
}  // namespace dialogue
