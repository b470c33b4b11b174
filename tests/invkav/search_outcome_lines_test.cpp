// The one table of the lines that say why a search gave no value.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "invkav/search_outcome_lines.h"

namespace invkav {
namespace {

using numlib::SearchOutcome;
using Search = OutcomeSearch;

// The loops below take their outcomes from this array alone, so a value added to SearchOutcome has
// to be added here by hand to be tested. Found is listed although it has no line, because its
// empty result is checked too.
constexpr SearchOutcome kEveryOutcome[] = {
    SearchOutcome::Found,           SearchOutcome::Stalled,         SearchOutcome::NoCrossing,
    SearchOutcome::StartBeyondRoot, SearchOutcome::EvaluationBound, SearchOutcome::Undefined,
    SearchOutcome::OutOfRange,      SearchOutcome::NoStart,         SearchOutcome::BelowResolution,
    SearchOutcome::Constant,        SearchOutcome::OutsideRange,
};
// Combined with the eleven outcomes this gives 44 pairs, of which the four with Found expect an
// empty line and the other 40 a sentence.
constexpr Search kEverySearch[] = {Search::Parameter, Search::GammaShape, Search::BinomialProbability,
                                   Search::WholeNumber};

// A search has at most one row per outcome and at most one row for the outcomes without
// one; Found has none, as it has no line.
TEST(SearchOutcomeLines, OneRowPerSearchAndOutcome) {
  // Holds the search and outcome of the rows already met. The enumerators are cast to int so that
  // both parts of the key are plain numbers.
  std::set<std::pair<int, int>> seen;
  // Rows without an outcome are keyed by their search alone, since they stand for whatever
  // outcomes that search does not list.
  std::set<int> fallbacks;
  for (const OutcomeLine& row : outcomeLines()) {
    // The outcome is optional, and it may be dereferenced only inside this branch.
    if (row.outcome) {
      EXPECT_NE(*row.outcome, SearchOutcome::Found);
      // The second member of emplace's result is false when the pair was already in the set, which
      // is how a repeated row shows. EXPECT lets the loop go on, so one run reports every
      // duplicate with its text.
      EXPECT_TRUE(seen.emplace(static_cast<int>(row.search), static_cast<int>(*row.outcome)).second)
          << "twice: " << row.text;
    } else {
      // Two such rows for one search would leave it open which text an unlisted outcome gets.
      EXPECT_TRUE(fallbacks.insert(static_cast<int>(row.search)).second) << "twice: " << row.text;
    }
  }
}

// Every outcome of every search but Found has a line, and every fact a line names is one
// the table knows: nothing in braces is left over.
TEST(SearchOutcomeLines, EveryOutcomeHasALineWithItsFactsFilledIn) {
  for (Search search : kEverySearch) {
    for (SearchOutcome outcome : kEveryOutcome) {
      // Puts both loop values into one number for the failure message: search value 2 with outcome
      // value 5 reads 205.
      SCOPED_TRACE(static_cast<int>(search) * 100 + static_cast<int>(outcome));
      // The name and function are the same for every search, as only the form of the line is
      // checked here. A reason is given for NoStart, which selects its wording with a reason; the
      // other facts keep their defaults.
      const std::string line = outcomeLine(search, outcome, {.noStartWhy = "x"}, "Nu", "F(x/Nu)");
      if (outcome == SearchOutcome::Found) {
        EXPECT_EQ(line, "");
        // The empty line of Found would fail the check of the opening words below.
        continue;
      }
      // Searching backwards from position 0 can match only at the very start, so 0 means the line
      // begins with these words and npos that it does not.
      EXPECT_EQ(line.rfind("No ", 0), 0u) << line;
      // None of the texts passed in holds a brace, so one found here comes from the row itself.
      EXPECT_EQ(line.find('{'), std::string::npos) << line;
      EXPECT_EQ(line.find('}'), std::string::npos) << line;
    }
  }
}

// Each row with the facts of a search that ends there, as the dialogues show them.
TEST(SearchOutcomeLines, LinesWithTheirFacts) {
  // stayedAbove selects the sign: true prints F > A over the walk from .25 to 399980, false prints
  // F < A. OutOfRange uses only the end of the walk, as in "N1 es mayor que 399980".
  const OutcomeFacts walked{.walk = {.start = 0.25f, .end = 399980.0f, .stayedAbove = true}};
  const OutcomeFacts below{.walk = {.start = 0.0f, .end = 1e30f, .stayedAbove = false}};
  // Given to all the BinomialProbability cases, though only Undefined prints it: a fact that a row
  // does not name must leave no trace in its line.
  const OutcomeFacts noValue{.noValueWhy = "n es demasiado grande para la simple precisión"};
  struct Case {
    Search search;
    SearchOutcome outcome;
    OutcomeFacts facts;
    const char* name;
    const char* function;
    const char* line;
  };
  // Several cases differ only in one fact. levelIsConstant turns "No hay solución" into "No hay
  // solución única", and upwards chooses between "pasaría de" and "bajaría de". The condition
  // brings its own leading blank because it follows the name directly. The limit 16777216 is 2^24,
  // up to which a float holds every whole number.
  const Case cases[] = {
      {Search::Parameter,
       SearchOutcome::Undefined,
       {},
       "Nu",
       "F(x/Nu)",
       "No se encontró solución: F(x/Nu) no se puede calcular con estos valores."},
      {Search::Parameter, SearchOutcome::NoCrossing, walked, "N1", "F(y/N1,N2)",
       "No se encontró solución: F(y/N1,N2) > A desde N1 = .25 hasta N1 = 399980."},
      {Search::Parameter, SearchOutcome::Stalled, below, "Nu", "F(t/Nu)",
       "No se encontró solución: F(t/Nu) < A desde Nu = 0 hasta Nu = 1E+30."},
      {Search::Parameter, SearchOutcome::StartBeyondRoot, walked, "Nu", "F(x/Nu)",
       "No se encontró solución: F(x/Nu) > A desde Nu = .25 hasta Nu = 399980."},
      {Search::Parameter, SearchOutcome::EvaluationBound, below, "Nu", "F(x/Nu)",
       "No se encontró solución: F(x/Nu) < A desde Nu = 0 hasta Nu = 1E+30."},
      {Search::Parameter, SearchOutcome::OutOfRange, walked, "N1", "F(y/N1,N2)",
       "No se encontró solución: N1 es mayor que 399980."},
      {Search::Parameter,
       SearchOutcome::NoStart,
       {},
       "Nu",
       "F(x/Nu)",
       "No se encontró solución: la estimación inicial de Nu no tiene valor."},
      {Search::Parameter,
       SearchOutcome::NoStart,
       {.noStartWhy = "A está demasiado cerca de Φ(t)"},
       "Nu",
       "F(t/Nu)",
       "No se encontró solución: A está demasiado cerca de Φ(t)."},
      {Search::Parameter,
       SearchOutcome::BelowResolution,
       {},
       "Nu",
       "F(x/Nu)",
       "No se puede dar Nu: es menor que .002, la precisión de la búsqueda."},
      {Search::Parameter,
       SearchOutcome::Constant,
       {.constant = "F(0/Nu) = .5"},
       "Nu",
       "F(t/Nu)",
       "No hay solución: F(0/Nu) = .5 para todo Nu."},
      {Search::Parameter,
       SearchOutcome::Constant,
       {.constant = "F(1/N1,N1) = .5", .levelIsConstant = true},
       "N1",
       "F(y/N1,N2)",
       "No hay solución única: F(1/N1,N1) = .5 para todo N1."},
      {Search::Parameter,
       SearchOutcome::OutsideRange,
       {.rangeLow = ".5", .rangeHigh = "Φ(t) = .8413448"},
       "Nu",
       "F(t/Nu)",
       "No hay solución: F(t/Nu) está siempre entre .5 y Φ(t) = .8413448."},

      {Search::GammaShape,
       SearchOutcome::Constant,
       {},
       "r",
       "Fg(x/r,L)",
       "No hay solución: L·x es tan pequeño que Fg(x/r,L) = 0 para todo r."},
      {Search::GammaShape,
       SearchOutcome::StartBeyondRoot,
       {},
       "r",
       "Fg(x/r,L)",
       "No se puede calcular r: Fg(x/r,L) no pasa de A ni para r muy pequeño."},
      {Search::GammaShape,
       SearchOutcome::Undefined,
       {},
       "r",
       "Fg(x/r,L)",
       "No se puede calcular r: Fg(x/r,L) no tiene valor para formas r tan grandes."},
      {Search::GammaShape,
       SearchOutcome::NoCrossing,
       {},
       "r",
       "Fg(x/r,L)",
       "No se puede calcular r: Fg(x/r,L) no tiene valor para formas r tan grandes."},

      {Search::BinomialProbability, SearchOutcome::Constant, noValue, "p", "Fb(r/n,p)",
       "No hay solución: Fb(r/n,p) = 1 para todo p cuando r = n."},
      {Search::BinomialProbability, SearchOutcome::Undefined, noValue, "p", "Fb(r/n,p)",
       "No se puede calcular Fb(r/n,p): n es demasiado grande para la simple precisión."},
      {Search::BinomialProbability, SearchOutcome::NoCrossing, noValue, "p", "Fb(r/n,p)",
       "No hay solución: Fb(r/n,p) no llega a A para ningún p."},
      {Search::BinomialProbability, SearchOutcome::Stalled, noValue, "p", "Fb(r/n,p)",
       "No hay solución: Fb(r/n,p) no llega a A para ningún p."},

      {Search::WholeNumber,
       SearchOutcome::OutOfRange,
       {.limit = 16777216.0f, .upwards = true},
       "n",
       "Fb(r/n,p)",
       "No se puede resolver: n pasaría de 16777216 (límite de la simple precisión)."},
      {Search::WholeNumber,
       SearchOutcome::OutOfRange,
       {.limit = -16777216.0f, .upwards = false},
       "r",
       "Fpo(r/m)",
       "No se puede resolver: r bajaría de -16777216 (límite de la simple precisión)."},
      {Search::WholeNumber,
       SearchOutcome::Constant,
       {.constant = "Fh(r/n,N,K) = 1", .condition = " con n menor que 1"},
       "K",
       "Fh(r/n,N,K)",
       "No hay solución: Fh(r/n,N,K) = 1 para todo K con n menor que 1."},
      {Search::WholeNumber,
       SearchOutcome::Constant,
       {.constant = "Fh(r/n,N,K) ≥ A"},
       "N",
       "Fh(r/n,N,K)",
       "No hay solución: Fh(r/n,N,K) ≥ A para todo N."},
      {Search::WholeNumber,
       SearchOutcome::Undefined,
       {.noValueWhy = "N debe ser menor que 16777216"},
       "N",
       "Fh(r/n,N,K)",
       "No se puede calcular Fh(r/n,N,K): N debe ser menor que 16777216."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The whole line is compared, so a changed blank, accent or number format fails as well.
    EXPECT_EQ(outcomeLine(c.search, c.outcome, c.facts, c.name, c.function), c.line);
  }
}

// A fact that holds braces is shown as it stands, not read as a fact's name.
TEST(SearchOutcomeLines, FactsAreNotReadAgain) {
  EXPECT_EQ(outcomeLine(Search::Parameter, SearchOutcome::Constant, {.constant = "{name}"}, "Nu", "F"),
            "No hay solución: {name} para todo Nu.");
}

}  // namespace
}  // namespace invkav
