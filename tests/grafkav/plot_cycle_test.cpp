// The plot cycle: heading, plot menu, dialogue, graph, key, and the program around it.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "grafkav/density_catalogue.h"
#include "grafkav/grafkav_program.h"
#include "grafkav/graph_picture_file.h"
#include "graphics/png_reader.h"
#include "plot_session.h"

namespace grafkav {
namespace {

using grafkav_test::PlotSession;
using testing_support::Ending;

// The search resumes one character after each hit, so overlapping occurrences count too. Run over
// the transcript, it tells how often a text was printed, even if a later clear has wiped it from
// the screen.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Screen rows 1 to 10, so index 0 is row 1 and the heading at index 1 stands on row 2. Index 3,
// the menu's own title, is reused below for the other densities.
const std::vector<std::string> kNormalMenuScreen = {
    "", "    DISTRIBUCION NORMAL", "", "            DIGITA LA OPCION",
    "", "    1 - Menú anterior",   "", "    2 - Gráfica de la función de densidad f(x)",
    "", "    C - Cancelar",
};

// Works on a copy of the rows; resize cuts it to n, or fills it with empty strings if the screen
// gave fewer, so a comparison fails cleanly and does not read past the end.
std::vector<std::string> firstRows(const PlotSession& s, std::size_t n) {
  std::vector<std::string> rows = s.console.screenRows();
  rows.resize(n);
  return rows;
}

// No key is typed, so the section stops at the menu's first key wait and returns InputEnded with
// the screen as it stood then. Index 10 is row 11, the first one below the menu.
TEST(PlotMenu, HeadingOnRow2AndMenuOnRows4To10) {
  PlotSession s;
  EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::InputEnded);
  EXPECT_EQ(firstRows(s, 10), kNormalMenuScreen);
  EXPECT_EQ(s.console.screenRows()[10], "");
}

// A key that leaves the plot menu and the whole content expected in the handoff file afterwards:
// the density's code, then the option, then CR LF.
struct LeaveCase {
  const char* key;
  const char* record;
};

// Both cases of C must give option 0. The option alone tells a cancel from a plain return, since
// the ending is MenuStarted for both.
TEST(PlotMenu, CancelWritesOptionZeroAndOneWritesOptionOne) {
  for (const LeaveCase& c : {LeaveCase{"C", " 7            0\r\n"}, LeaveCase{"c", " 7            0\r\n"},
                             LeaveCase{"1", " 7            1\r\n"}}) {
    PlotSession s;
    // runSection is handed the entry directly, so the code that goes into the record has to be set
    // here; it is the 7 at the start of the expected records.
    s.session.code = 7;
    s.console.type(c.key);
    EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::MenuStarted) << c.key;
    EXPECT_EQ(s.handoffFile(), std::string(c.record)) << c.key;
  }
}

TEST(PlotMenu, OtherKeysPrintTheMenuAgainInPlace) {
  // The last key holds a 1 without being the character 1, so it must count as another key and not
  // be taken for option 1.
  const std::vector<platform::Key> keys = {platform::Key::character(U'3'),
                                           platform::Key::character(U'0'),
                                           platform::Key::character(U'x'),
                                           platform::Key::of(platform::KeyKind::Enter),
                                           platform::Key::of(platform::KeyKind::Escape),
                                           platform::Key{platform::KeyKind::Function, 0, 1}};
  PlotSession s;
  for (const platform::Key& key : keys) s.console.press(key);
  // Ends the loop of reprints: the menu accepts this key, so it adds no further copy of the menu.
  s.console.type("1");
  EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::MenuStarted);
  EXPECT_EQ(firstRows(s, 10), kNormalMenuScreen);
  const std::string& transcript = s.console.transcript();
  // One menu on entry and one for each of the six refused keys make seven. Together with the
  // unchanged first ten rows, this shows that the copies land on top of each other.
  EXPECT_EQ(count(transcript, "DIGITA LA OPCION"), static_cast<int>(keys.size()) + 1);
  EXPECT_EQ(count(transcript, "\f"), 1) << "nothing is cleared";
  EXPECT_EQ(count(transcript, "DISTRIBUCION NORMAL"), 1) << "the heading stays";
}

// The input ends at the first prompt, which leaves the fresh dialogue on the screen. Its heading
// stands on row 1 without indent, where the menu had it on row 2 after four blanks.
TEST(PlotMenu, TwoClearsTheScreenForTheDialogue) {
  PlotSession s;
  s.console.type("2");
  EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::InputEnded);
  // The parentheses around the vector keep the preprocessor from splitting the braced list into
  // macro arguments at its commas.
  EXPECT_EQ(firstRows(s, 4), (std::vector<std::string>{"DISTRIBUCION NORMAL", "", "Media µ =", ""}))
      << "trailing blanks are not kept by screenRows";
}

TEST(PlotCycle, StandardNormalDrawsAtOnceAndComesBackToTheMenu) {
  PlotSession s;
  bool shownInColours = false;
  // The colours have to be read while the graph waits for its key: afterwards the console is back
  // in text mode and graphics() returns null.
  s.console.atGraphKey = [&] {
    const platform::Framebuffer* fb = s.console.graphics();
    shownInColours = fb->drawColour() == 4 && fb->backgroundColour() == 15;
  };
  // This density has no parameters, so the blank right after option 2 is already the key that
  // closes the graph.
  s.console.type("2 ");
  EXPECT_EQ(s.runSection(densityEntryOf<model::StandardNormal>()), Ending::InputEnded);
  ASSERT_EQ(s.console.graphsShown.size(), 1u);
  EXPECT_TRUE(shownInColours);
  EXPECT_EQ(s.console.graphics(), nullptr) << "back on the text screen";
  EXPECT_EQ(s.console.screen().foreground(), 7);
  EXPECT_EQ(s.console.screen().background(), 1);
  EXPECT_EQ(s.console.screenRows()[1], "    DISTRIBUCION NORMAL ESTANDARIZADA");
  EXPECT_EQ(s.console.screenRows()[3], "            DIGITA LA OPCION");
  EXPECT_EQ(s.state.graphsDrawn, 1);
}

TEST(PlotCycle, EveryCycleAsksAllParametersAgain) {
  PlotSession s;
  s.plotWith({"0", "1"});
  s.console.type("2");
  // The second cycle gets a mean and then no more input, so it stops at the σ prompt. The screen
  // must show the new 5 and an empty σ, with nothing carried over from the 0 and 1 of the first
  // graph.
  s.console.typeLine("5");
  EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::InputEnded);
  EXPECT_EQ(s.console.graphsShown.size(), 1u);
  EXPECT_EQ(firstRows(s, 5),
            (std::vector<std::string>{"DISTRIBUCION NORMAL", "", "Media µ = 5", "", "Desvío estándar σ ="}));
}

TEST(PlotCycle, RejectedParameterGoesBackToTheHeadingAndMenuWithoutAMessage) {
  PlotSession s;
  // A σ of 0 is refused, so no graph is there to take the key that plotWith types after the
  // values. It falls to the plot menu, which prints itself again in place and leaves the same
  // screen.
  s.plotWith({"0", "0"});
  EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::InputEnded);
  EXPECT_TRUE(s.console.graphsShown.empty());
  EXPECT_EQ(firstRows(s, 10), kNormalMenuScreen);
  EXPECT_EQ(s.console.screenRows()[10], "");
  EXPECT_EQ(s.console.keysLeft(), 0u) << "the key after the values was read by the plot menu";
}

// The input ends after the first value, and the section must be back at the menu by then. The
// transcript is searched for the shape prompt because the screen has been cleared since the
// dialogue.
TEST(PlotCycle, FirstCheckFailsBeforeTheSecondPromptIsShown) {
  for (const DensityEntry* entry : {&densityEntryOf<model::Weibull>(), &densityEntryOf<model::Pareto>()}) {
    PlotSession s;
    s.console.type("2");
    s.console.typeLine("0");
    EXPECT_EQ(s.runSection(*entry), Ending::InputEnded);
    EXPECT_EQ(count(s.console.transcript(), "Parámetro de forma"), 0) << entry->code;
    EXPECT_EQ(s.console.screenRows()[3], "            DIGITA LA OPCION") << entry->code;
  }
}

TEST(PlotCycle, MalformedNumberIsAskedAgainByThePrompt) {
  PlotSession s;
  s.console.type("2");
  // The refused line must not use up the mean's turn. Were it taken as the mean, the 0 would be
  // read as σ and rejected, and no graph would be shown.
  s.console.typeLine("abc");
  s.console.typeLine("0");
  s.console.typeLine("1");
  s.console.type(" ");
  EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::InputEnded);
  EXPECT_EQ(s.console.graphsShown.size(), 1u);
  EXPECT_EQ(count(s.console.transcript(), "Redo from start"), 1);
}

TEST(PlotCycle, GraphWithoutValuesIsNotDrawn) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // M also serves as the axis label, so a bad M spoils both. The label is therefore tested by
  // itself further down, with M left at 0.5.
  auto graph = [](float L, float U, float M) {
    Graph g;
    g.L = L;
    g.U = U;
    g.M = M;
    g.axisLabel = M;
    return g;
  };
  // The valid base case: the refusals that follow start from these values, so they can be put down
  // to what was changed.
  EXPECT_TRUE(graphHasValues(graph(-1, 1, 0.5f)));
  EXPECT_FALSE(graphHasValues(graph(nan, 1, 0.5f)));
  EXPECT_FALSE(graphHasValues(graph(-1, inf, 0.5f)));
  EXPECT_FALSE(graphHasValues(graph(-1, 1, inf)));
  EXPECT_FALSE(graphHasValues(graph(-1, 1, 0)));
  EXPECT_FALSE(graphHasValues(graph(1, 1, 0.5f))) << "an empty range";
  EXPECT_FALSE(graphHasValues(graph(2, 1, 0.5f)));
  Graph withItem = graph(-1, 1, 0.5f);
  // Range and peak are valid here, so the refusal can come only from the legend item's infinite
  // value.
  withItem.addItem({.probability = 0.99f, .closing = ")=", .value = inf});
  EXPECT_FALSE(graphHasValues(withItem));
  Graph withLabel = graph(-1, 1, 0.5f);
  withLabel.axisLabel = nan;
  EXPECT_FALSE(graphHasValues(withLabel));
}

TEST(PlotCycle, RangeBeyondSinglePrecisionRestartsWithALineThatSaysSo) {
  PlotSession s;
  // 3E38 + 2.58·1E38 is 5.58E38, above the largest single-precision number, about 3.4E38, so U
  // becomes infinite although both typed values are finite.
  s.plotWith({"3E38", "1E38"});  // U = µ + 2.58σ overflows
  EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::InputEnded);
  EXPECT_TRUE(s.console.graphsShown.empty());
  EXPECT_EQ(firstRows(s, 10), kNormalMenuScreen);
  // Row 12, with row 11 left empty under the menu. The notice also outlasts the key left over from
  // plotWith, because the menu is reprinted without a clear.
  EXPECT_EQ(s.console.screenRows()[11], "No se puede graficar: el rango sale de la simple precisión.");
}

TEST(PlotCycle, RangeWithoutAValueRestartsWithALineThatSaysSo) {
  // From 2^25 degrees of freedom on the Student fractiles have no value: the range is not
  // wider than single precision (it is about ±2.6), it is missing.
  PlotSession s;
  // 33554432 is 2^25, a power of two, so single precision holds it exactly and the case sits right
  // on the limit.
  s.plotWith({"33554432"});
  EXPECT_EQ(s.runSection(densityEntryOf<model::Student>()), Ending::InputEnded);
  EXPECT_TRUE(s.console.graphsShown.empty());
  EXPECT_EQ(s.console.screenRows()[11], "No se puede graficar: sus fractiles no tienen valor con estos parámetros.");
}

// ---------------------------------------------------------------------------------------
// Pictures of the graphs

TEST(GraphPictures, NamesFollowTheOrderDrawn) {
  // Numbers are filled with zeros to three digits; from 1000 on the name grows longer and no digit
  // is cut.
  EXPECT_EQ(graphPictureName(1), "graph-001.png");
  EXPECT_EQ(graphPictureName(42), "graph-042.png");
  EXPECT_EQ(graphPictureName(1000), "graph-1000.png");
}

TEST(GraphPictures, EveryGraphIsWrittenBeforeTheKeyWaitAsTheExactScreen) {
  PlotSession s;
  testing_support::TempFolder pictures;
  s.state.pictureFolder = pictures.path();
  std::vector<bool> fileThereAtWait;
  s.console.atGraphKey = [&] {
    // graphsDrawn must already count the graph on show when the key wait begins, since the file
    // name is built from it here.
    const int n = s.state.graphsDrawn;
    fileThereAtWait.push_back(std::filesystem::exists(pictures.path() + "/" + graphPictureName(n)));
  };
  // Two full cycles: option 2 and a blank to close the graph, twice.
  s.console.type("2 2 ");
  EXPECT_EQ(s.runSection(densityEntryOf<model::StandardNormal>()), Ending::InputEnded);
  ASSERT_EQ(s.console.graphsShown.size(), 2u);
  EXPECT_EQ(fileThereAtWait, (std::vector<bool>{true, true}));
  for (int n : {1, 2}) {
    platform::PngImage image;
    ASSERT_EQ(platform::readPng(pictures.path() + "/" + graphPictureName(n), image), "");
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 350);
    // Files are numbered from 1 and the shown screens from 0, hence n - 1.
    const platform::Framebuffer& shown = s.console.graphsShown[static_cast<std::size_t>(n - 1)];
    int differing = 0;
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        // The framebuffer holds colour numbers and the picture holds colours, so the palette has
        // to translate before they can be compared. Differences are counted and checked once, as a
        // check per pixel could print up to 640·350 = 224000 failures.
        if (image.at(x, y) != platform::kPalette[static_cast<std::size_t>(shown.pixel(x, y))]) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << n;
  }
  EXPECT_FALSE(std::filesystem::exists(pictures.path() + "/graph-003.png"));
}

// A failed save must not stop the cycle: the graph is still shown and waits for its key, and the
// notice appears only once the menu is back.
TEST(GraphPictures, AFileThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
  PlotSession s;
  s.state.pictureFolder = s.folder.path() + "/no-such-folder";
  s.console.type("2 ");
  EXPECT_EQ(s.runSection(densityEntryOf<model::StandardNormal>()), Ending::InputEnded);
  // Longer than a row, the notice is broken at its blanks onto the rows under the menu.
  std::string notice;
  // rowText counts rows from 1, so row 12 is screenRows()[11]. A blank is added after each row to
  // restore the one at which the notice was broken; without it the search for the full sentence
  // could fail at a row's end.
  for (int row = 12; row <= 14; ++row) notice += s.console.screen().rowText(row) + " ";
  EXPECT_NE(notice.find("No se pudo guardar la gráfica en " + s.folder.path() +
                        "/no-such-folder/graph-001.png: no existe el archivo o la carpeta "),
            std::string::npos)
      << notice;
  EXPECT_EQ(s.console.screenRows()[3], "            DIGITA LA OPCION");

  // The next graph is drawn and numbered on; the notice goes with the next screen.
  s.console.type("2 ");
  // The same session runs on, so graphsDrawn keeps its count and the second graph is number 2 even
  // though graph-001.png was never written.
  EXPECT_EQ(s.runSection(densityEntryOf<model::StandardNormal>()), Ending::InputEnded);
  EXPECT_EQ(s.console.graphsShown.size(), 2u);
  const std::string second = s.console.screen().rowText(12) + s.console.screen().rowText(13);
  EXPECT_NE(second.find("graph-002.png"), std::string::npos) << second;
}

// ---------------------------------------------------------------------------------------
// The program

TEST(PlotterProgram, CodeOfADensityRunsItsSection) {
  PlotSession s;
  // Here the density is chosen by the record in the handoff file and not by an argument: the
  // leading 7 must lead to the normal's section.
  testing_support::writeWholeFile(s.session.handoffPath, " 7            1\r\n");
  s.console.type("1");
  EXPECT_EQ(s.run(runGrafkav), Ending::MenuStarted);
  EXPECT_EQ(s.console.screenRows()[1], "    DISTRIBUCION NORMAL");
  EXPECT_EQ(s.handoffFile(), std::string(" 7            1\r\n"));
}

TEST(PlotterProgram, EveryCodeFrom6To19HasAnEntry) {
  for (int code = 6; code <= 19; ++code) {
    const DensityEntry* entry = findDensityEntry(static_cast<float>(code));
    ASSERT_NE(entry, nullptr) << code;
    EXPECT_EQ(entry->code, code);
  }
  // Fourteen is 19 - 6 + 1. As each of these codes was found above, the size rules out further
  // entries and duplicates.
  EXPECT_EQ(densityCatalogue().size(), 14u);
  // The code is matched as a float without rounding or truncation, so 6.5 must not find entry 6.
  EXPECT_EQ(findDensityEntry(6.5f), nullptr);
  EXPECT_EQ(findDensityEntry(0.0f), nullptr);
}

// Each entry's headings above the plot menu and above the dialogue, and its prompts with
// the empty lines after them, as the plotter words them, with the values typed in the
// order asked (the Weibull and the Gumbels ask the scale first).
TEST(PlotterProgram, EveryEntryShowsItsHeadingsAndPrompts) {
  struct Case {
    int code;
    const char* heading;
    std::vector<std::string> values;
    const char* dialogue;  // the lines after the heading and its empty line
  };
  const std::vector<Case> cases = {
      {6, "DISTRIBUCION NORMAL ESTANDARIZADA", {}, ""},
      {7, "DISTRIBUCION NORMAL", {"1", "2"}, "Media µ = 1\n\nDesvío estándar σ = 2\n"},
      {8,
       "DISTRIBUCION LOG-NORMAL",
       {"1", "2"},
       "Media de los logaritmos µ* = 1\n\nDesvío estándar de los logaritmos σ* = 2\n"},
      {9, "DISTRIBUCION GAMMA", {"3", "2"}, "Número prefijado de fallas = 3\n\nTasa de fallas lambda = 2\n\n"},
      {10,
       "DISTRIBUCION DE WEIBULL",
       {"3", "2"},
       "Parámetro de escala ß (Proporcional a la media)= 3\nParámetro de forma w = 2\n"},
      {11,
       "DISTRIBUCION DE GUMBEL DEL MINIMO",
       {"3", "2"},
       "Parámetro de escala ß (Proporcional al desvío)= 3\nModo Θ = 2\n\n"},
      {12,
       "DISTRIBUCION DE GUMBEL DEL MAXIMO",
       {"3", "2"},
       "Parámetro de escala ß (Proporcional al desvío)= 3\nModo Θ = 2\n\n"},
      {13, "DISTRIBUCION DE PARETO", {"3", "2"}, "Valor mínimo de la variable Θ = 3\nParámetro de forma b = 2\n"},
      {14, "DISTRIBUCION BETA (0;1)", {"3", "2"}, "Parámetro a = 3\nParámetro b = 2\n"},
      {15,
       "DISTRIBUCION GAMMA INVERTIDA",
       {"3", "2"},
       "Número prefijado de fallas (Parámetro de forma) r = 3\n\nTasa de fallas lambda (Parámetro de escala) = 2\n\n"},
      {16,
       "DISTRIBUCION BETA INVERTIDA",
       {"3", "2", "1"},
       "Primer parámetro de forma a = 3\nSegundo parámetro de forma b = 2\nParámetro de escala τ = 1\n"},
      {17, "DISTRIBUCION CHI-CUADRADO", {"3"}, "Número de grados de libertad = 3\n\n"},
      {18, "DISTRIBUCION t DE STUDENT", {"3"}, "Número de grados de libertad Nu = 3\n"},
      {19,
       "DISTRIBUCION F DE FISHER-SNEDECOR",
       {"3", "2"},
       "Número de grados de libertad del numerador = 3\nNúmero de grados de libertad del denominador = 2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PlotSession s;
    s.console.type("2");
    for (const std::string& v : c.values) s.console.typeLine(v);
    // Closes the graph. If a value had been refused, the blank would go to the menu instead and
    // the count of graphs shown below would be 0.
    s.console.type(" ");
    EXPECT_EQ(s.runSection(*findDensityEntry(static_cast<float>(c.code))), Ending::InputEnded);
    EXPECT_EQ(s.console.graphsShown.size(), 1u);
    const std::string heading = c.heading;
    // The transcript holds what was printed, not rows: the menu's title follows the heading after
    // a single newline, though on the screen it stands two rows lower.
    const std::string expected = "\f\n    " + heading + "\n" + kNormalMenuScreen[3] + "\n";
    const std::string& transcript = s.console.transcript();
    // rfind with position 0 can match only at the very start, so this is a prefix test: nothing
    // may be printed before the clear and the heading.
    EXPECT_EQ(transcript.rfind(expected, 0), 0u) << transcript;
    // The empty line after the heading picks out the dialogue's copy, as the one above the menu is
    // followed by a single newline.
    EXPECT_NE(transcript.find(heading + "\n\n" + c.dialogue), std::string::npos) << transcript;
  }
}

// No key is typed, so the ending MenuStarted, and not InputEnded, shows that the program asked for
// none. Nothing is printed either, and the record keeps its bytes.
TEST(PlotterProgram, CodeWithoutASectionGoesStraightBack) {
  PlotSession s;
  testing_support::writeWholeFile(s.session.handoffPath, " 6.5          1\r\n");
  EXPECT_EQ(s.run(runGrafkav), Ending::MenuStarted);
  EXPECT_EQ(s.console.transcript(), "");
  EXPECT_EQ(s.handoffFile(), std::string(" 6.5          1\r\n"));
}

}  // namespace
}  // namespace grafkav
