// The graph as pictures: the PNG's shaded columns exactly where the bounds map, the same for
// the text picture's cells, the range and tick rules, the three saved files under one number.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "catalogue/distributions.h"
#include "graphics/png_reader.h"
#include "probkav/approximation.h"
#include "probkav/graph_drawing.h"
#include "probkav/graph_files.h"
#include "probkav/graph_scene.h"
#include "probkav/text_picture.h"
#include "support/temp_folder.h"
#include "terminal/scripted_console.h"

namespace probkav {
namespace {

ChosenDistribution chosen(int code, const std::array<double, 3>& parameters) {
  return chooseDistribution(catalogue::byCode(code), parameters);
}

GraphScene sceneOf(const ChosenDistribution& d, const Question& q) {
  return graphScene(d, q, answerOf(d, q), plotRange(d, q));
}

bool isShade(const platform::Rgb& c) {
  const auto near = [](int v, double target) { return std::abs(v - static_cast<int>(std::lround(target * 255))) <= 40; };
  return near(c.r, kShadeColour.r) && near(c.g, kShadeColour.g) && near(c.b, kShadeColour.b) && c.b > c.r + 60;
}

// The columns of the picture's bottom rows of the plot that hold the shade.
std::set<int> shadedColumns(const platform::PngImage& image, const GraphGeometry& g) {
  std::set<int> columns;
  const int y = static_cast<int>(g.bottom) - 3;
  for (int x = 0; x < image.width; ++x) {
    if (isShade(image.at(x, y))) columns.insert(x);
  }
  return columns;
}

TEST(GraphPicture, ThePngShadesExactlyTheColumnsBetweenTheMappedBounds) {
  struct Case {
    int code;
    std::array<double, 3> parameters;
    Question question;
  };
  const Case cases[] = {
      {7, {50, 10, 0}, plainQuestion(Form::Interval, 40, 60)},
      {6, {0, 0, 0}, plainQuestion(Form::Left, -0.5)},
      {17, {5, 0, 0}, plainQuestion(Form::Right, 8)},
  };
  for (const Case& c : cases) {
    const GraphScene scene = sceneOf(chosen(c.code, c.parameters), c.question);
    const std::string png = graphPng(scene);
    platform::PngImage image;
    ASSERT_EQ(platform::decodePng(png, image), "");
    ASSERT_EQ(image.width, kFilePngWidth);
    const GraphGeometry g = graphGeometry(scene, kFilePngWidth, kFilePngHeight);
    const std::set<int> columns = shadedColumns(image, g);
    ASSERT_FALSE(columns.empty()) << c.code;
    // The shaded columns meet the bounds' pixels (the bound's own red line, about two pixels
    // wide, covers its column); an end of the range, where a tail's density is too low to
    // show at this height, is not checked.
    const double tolerance = 3.5;
    if (c.question.form != Form::Left) {
      EXPECT_NEAR(*columns.begin(), g.pixelX(c.question.a), tolerance) << c.code;
    }
    if (c.question.form == Form::Interval) {
      EXPECT_NEAR(*columns.rbegin(), g.pixelX(c.question.b), tolerance) << c.code;
    }
    if (c.question.form == Form::Left) {
      EXPECT_NEAR(*columns.rbegin(), g.pixelX(c.question.a), tolerance) << c.code;
    }
    // No shade on the far side of a bound.
    if (c.question.form == Form::Right) {
      EXPECT_GT(*columns.begin(), g.pixelX(c.question.a) - tolerance) << c.code;
    }
    int gaps = 0;
    for (int x = *columns.begin(); x <= *columns.rbegin(); ++x) gaps += columns.count(x) ? 0 : 1;
    EXPECT_LE(gaps, 3) << c.code;  // the red bound lines may cover their own columns
  }
}

// The binomial's bars: shaded exactly for r = 4 to 7 of P(4 ≤ X < 8).
TEST(GraphPicture, ADiscreteQuestionShadesTheBarsOfItsRegion) {
  const ChosenDistribution d = chosen(1, {20, 0.3, 0});
  const Question q{.form = Form::Interval, .a = 4, .b = 8, .aIncluded = true, .bIncluded = false};
  const GraphScene scene = sceneOf(d, q);
  EXPECT_FALSE(scene.envelope);
  platform::PngImage image;
  ASSERT_EQ(platform::decodePng(graphPng(scene), image), "");
  const GraphGeometry g = graphGeometry(scene, kFilePngWidth, kFilePngHeight);
  const int y = static_cast<int>(g.bottom) - 3;
  for (double r = scene.range.lower; r <= scene.range.upper; r += 1.0) {
    const int x = static_cast<int>(std::lround(g.pixelX(r + 0.2)));
    EXPECT_EQ(isShade(image.at(x, y)), r >= 4 && r <= 7) << r;
  }
}

TEST(GraphPicture, TheTextPictureShadesTheCellsOfTheRegionInItsOwnColour) {
  const GraphScene scene = sceneOf(chosen(7, {50, 10, 0}), plainQuestion(Form::Interval, 40, 60));
  platform::ScriptedConsole console;
  drawTextPicture(console, scene);
  const int bottom = 14;
  for (int column = 9; column <= 80; ++column) {
    const platform::Cell& cell = console.screen().at(bottom, column);
    if (cell.ch == U' ') continue;
    const bool inside = column >= textColumn(scene, 40) && column <= textColumn(scene, 60);
    // The cells at the bounds' own columns may go either way.
    if (column == textColumn(scene, 40) || column == textColumn(scene, 60)) continue;
    EXPECT_EQ(cell.fg == kTextShade, inside) << column;
  }
  EXPECT_EQ(console.screen().at(15, textColumn(scene, 40)).ch, U'▲');
  EXPECT_EQ(console.screen().at(15, textColumn(scene, 60)).ch, U'▲');
  EXPECT_EQ(console.screen().rowText(2), "P(40 ≤ X ≤ 60) = 0.6826895");
}

// The normal with continuity correction over the binomial: a dot in each column at the
// normal's height, in its own colour, and its legend.
TEST(GraphPicture, TheTextPictureLaysTheApproximationOverTheBars) {
  const ChosenDistribution d = chosen(1, {20, 0.3, 0});
  const Question q = plainQuestion(Form::Left, 6);
  GraphScene scene = sceneOf(d, q);
  const ApproximationRule& rule = approximationsOf(1)[0];
  setApproximation(scene, approximate(d, q, rule), approximationName(rule));
  platform::ScriptedConsole console;
  drawTextPicture(console, scene);
  // The normal (6, 2.05) peaks at 0.1946 over r = 6, whose bar is 0.1916: near the top.
  int dots = 0;
  for (int row = 3; row <= 14; ++row) {
    for (int column = 9; column <= 80; ++column) {
      const platform::Cell& cell = console.screen().at(row, column);
      if (cell.ch != U'•') continue;
      ++dots;
      EXPECT_EQ(cell.fg, kTextApproximation) << row << "," << column;
      EXPECT_GE(row, 3 + static_cast<int>((1 - 0.1946 / scene.top) * 12) - 1) << column;
    }
  }
  EXPECT_GT(dots, 40);
  EXPECT_NE(console.screen().rowText(17).find("• aproximación"), std::string::npos);
  // Without it, no dot.
  setApproximation(scene, std::nullopt, {});
  platform::ScriptedConsole plain;
  drawTextPicture(plain, scene);
  for (int row = 3; row <= 14; ++row) EXPECT_EQ(plain.screen().rowText(row).find("•"), std::string::npos) << row;
}

TEST(GraphRange, HoldsTheMassAndTheBoundsInsideTheSupport) {
  // The normal: its 0.001 and 0.999 quantiles, 50 ± 30.9.
  PlotRange r = plotRange(chosen(7, {50, 10, 0}), plainQuestion(Form::Left, 55));
  EXPECT_NEAR(r.lower, 19.09, 0.01);
  EXPECT_NEAR(r.upper, 80.90, 0.01);
  // A bound far out widens it; a bound outside the support is cut at it.
  EXPECT_EQ(plotRange(chosen(7, {50, 10, 0}), plainQuestion(Form::Right, 150)).upper, 150);
  // A one-bound question at 0 (where the unused second bound also stands) widens it too.
  EXPECT_EQ(plotRange(chosen(7, {50, 10, 0}), plainQuestion(Form::Left, 0)).lower, 0);
  EXPECT_EQ(plotRange(chosen(7, {50, 10, 0}), plainQuestion(Form::Right, 0)).lower, 0);
  EXPECT_EQ(plotRange(chosen(14, {2, 5, 0}), plainQuestion(Form::Interval, -3, 7)).upper, 1);
  EXPECT_EQ(plotRange(chosen(14, {2, 5, 0}), plainQuestion(Form::Interval, -3, 7)).lower, 0);
  // The Cauchy's heavy tails: no farther than 6 interquartile ranges (of 2) from the median.
  r = plotRange(chosen(18, {1, 0, 0}), plainQuestion(Form::Left, 0));
  EXPECT_NEAR(r.lower, -12, 1e-9);
  EXPECT_NEAR(r.upper, 12, 1e-9);
  // A discrete range has whole ends, and the support's end near it is taken: the binomial's
  // 0.001 quantile is 1, and P(X = 0) = 0.0008 belongs to a left tail's shading.
  r = plotRange(chosen(5, {4.5, 0, 0}), plainQuestion(Form::Left, 2));
  EXPECT_EQ(r.lower, 0);
  EXPECT_EQ(r.upper, std::floor(r.upper));
  EXPECT_EQ(plotRange(chosen(1, {20, 0.3, 0}), plainQuestion(Form::Left, 3)).lower, 0);
}

TEST(GraphRange, TicksAreRoundStepsAndAnUnboundedDensityIsCut) {
  EXPECT_EQ(tickValues(19.09, 80.9, 10), (std::vector<double>{20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(tickValues(0, 0.043, 6), (std::vector<double>{0, 0.01, 0.02, 0.03, 0.04}));
  EXPECT_EQ(tickValues(-12, 12, 10), (std::vector<double>{-10, -5, 0, 5, 10}));
  EXPECT_EQ(tickText(0.5, 0.5), "0.5");
  EXPECT_EQ(tickText(40, 10), "40");
  EXPECT_EQ(tickText(3e6, 1e6), "3E+06");
  // The gamma of shape 0.5: infinite at 0, cut at a height taken away from it, and marked.
  const GraphScene gamma = sceneOf(chosen(9, {0.5, 1, 0}), plainQuestion(Form::Right, 2));
  EXPECT_TRUE(gamma.cutAtLower);
  EXPECT_FALSE(gamma.cutAtUpper);
  EXPECT_TRUE(std::isfinite(gamma.top));
  EXPECT_LT(gamma.top, 3.0);
  // The normal is cut nowhere.
  const GraphScene normal = sceneOf(chosen(7, {50, 10, 0}), plainQuestion(Form::Left, 55));
  EXPECT_FALSE(normal.cutAtLower || normal.cutAtUpper);
  // A binomial of 10^5 trials has more values in its range than columns: its envelope.
  EXPECT_TRUE(sceneOf(chosen(1, {1e5, 0.4, 0}), plainQuestion(Form::Left, 40100)).envelope);
}

TEST(GraphFiles, ThreeFilesUnderOneNumberAfterTheHighestAndNeverOverAnother) {
  testing_support::TempFolder folder;
  const GraphScene scene = sceneOf(chosen(7, {50, 10, 0}), plainQuestion(Form::Interval, 40, 60));
  std::ofstream(folder.path() + "/probabilidad-004.svg") << "someone else's";
  std::filesystem::create_symlink("/nonexistent", folder.path() + "/probabilidad-005.pdf");
  const SavedGraph saved = saveGraphFiles(scene, folder.path(), 1);
  EXPECT_EQ(saved.reason, "");
  EXPECT_EQ(saved.pngPath, folder.path() + "/probabilidad-006.png");
  for (const char* suffix : {".png", ".svg", ".pdf"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() + "/probabilidad-006" + suffix)) << suffix;
  }
  std::ifstream other(folder.path() + "/probabilidad-004.svg");
  std::string kept;
  std::getline(other, kept);
  EXPECT_EQ(kept, "someone else's");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "/probabilidad-005.pdf"));
  EXPECT_EQ(savedGraphLine(saved), "Gráfica guardada: " + folder.path() + "/probabilidad-006.png, .svg y .pdf");
  // The PDF and the SVG begin as such files do.
  EXPECT_EQ(graphPdf(scene).substr(0, 5), "%PDF-");
  EXPECT_NE(graphSvg(scene).find("<svg"), std::string::npos);
  // A folder that is not there: the reason, and no file.
  const SavedGraph failed = saveGraphFiles(scene, folder.path() + "/missing", 1);
  EXPECT_NE(failed.reason, "");
}

// A folder that cannot be looked into (here a path through a file) fails at once, under the
// first number, and is not tried under a hundred numbers; the folder's name is shown with its
// control characters escaped, as the other programs show it.
TEST(GraphFiles, AFolderThatCannotTakeTheFilesIsToldAtOnceAndShownEscaped) {
  testing_support::TempFolder folder;
  const GraphScene scene = sceneOf(chosen(7, {50, 10, 0}), plainQuestion(Form::Left, 55));
  std::ofstream(folder.path() + "/a-file") << "not a folder";
  const SavedGraph failed = saveGraphFiles(scene, folder.path() + "/a-file", 1);
  EXPECT_EQ(failed.pngPath, folder.path() + "/a-file/probabilidad-001.png");
  EXPECT_EQ(savedGraphLine(failed), "No se pudo guardar la gráfica en " + folder.path() +
                                        "/a-file/probabilidad-001.png: una parte de la ruta no es una carpeta");
  const std::string odd = folder.path() + "/two\nlines";
  std::filesystem::create_directory(odd);
  const SavedGraph saved = saveGraphFiles(scene, odd, 1);
  EXPECT_EQ(saved.reason, "");
  EXPECT_EQ(savedGraphLine(saved), "Gráfica guardada: " + folder.path() + "/two\\nlines/probabilidad-001.png, .svg y .pdf");
}

}  // namespace
}  // namespace probkav
