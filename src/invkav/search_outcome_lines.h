#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numlib/search_outcome.h"
#include "solvers/walk_facts.h"

namespace invkav {

// The calculator's searches whose outcomes have lines of their own.
enum class OutcomeSearch {
  // The step-halving searches for a parameter of a continuous distribution: chi-square and
  // Student Nu, Fisher-Snedecor N1.
  Parameter,
  // The shape r of the gamma.
  GammaShape,
  // The success probability p of the binomial.
  BinomialProbability,
  // The integer walks of the discrete sections, from the normal fractile of A.
  WholeNumber,
};

// What the line of a search that gave no value names, besides the letter sought and the
// distribution function.
struct OutcomeFacts {
  // A walk that met no crossing: where it began and ended, and whether the function stayed
  // above A there. OutOfRange of a parameter: walk.end is the end of the searched range.
  solvers::WalkFacts walk{};
  // Constant: what holds for every value of the searched quantity ("F(0/Nu) = .5"), under
  // which condition (" con n menor que 1"; empty for always), and whether A is that value.
  std::string constant{};
  std::string condition{};
  bool levelIsConstant = false;
  // OutsideRange: the two ends of the function's range (".5", "Φ(t) = .8413448").
  std::string rangeLow{};
  std::string rangeHigh{};
  // NoStart of a parameter: why there is no start, where the estimate itself has a value.
  std::string noStartWhy{};
  // OutOfRange of a whole-number walk: the limit it would pass, upwards or downwards.
  float limit = 0.0f;
  bool upwards = true;
  // Undefined of the binomial p and the whole-number walks: why the function has no value
  // ("n es demasiado grande para la simple precisión").
  std::string noValueWhy{};
};

// A row of the table: the line of one outcome of one search. The text names the facts it
// shows in braces: {name} (the letter sought), {function} (the distribution function as the
// check line writes it), {side} (" > A" or " < A"), {start} and {end} (the walk's ends in
// free format), {unique}, {constant}, {condition}, {low}, {high}, {why} (noStartWhy, or that
// the estimate has no value), {limit} (whole, all its digits), {passes} ("pasaría de" or
// "bajaría de") and {noValueWhy}.
struct OutcomeLine {
  OutcomeSearch search;
  // No outcome: every outcome of the search without a row of its own.
  std::optional<numlib::SearchOutcome> outcome;
  std::string_view text;
};

// The one table of the lines that say why a search gave no value.
std::span<const OutcomeLine> outcomeLines();

// The line of `outcome` of `search`, its facts filled in; empty for Found. `name` is the
// letter sought ("Nu", "r"), `function` the distribution function ("F(x/Nu)").
std::string outcomeLine(OutcomeSearch search, numlib::SearchOutcome outcome, const OutcomeFacts& facts,
                        std::string_view name, std::string_view function);

}  // namespace invkav
