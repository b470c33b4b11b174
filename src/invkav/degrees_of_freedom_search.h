#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "invkav/search_outcome_lines.h"
#include "numlib/step_halving_search.h"

namespace invkav {

// What one of the calculator's searches for a degree-of-freedom parameter (chi-square Nu,
// Student Nu) gives: its outcome, the value found, and what the line of an outcome without
// a value names (outcomeLine turns them into that line). The number of evaluations of the
// distribution function is kept so that the work of a search can be bounded and checked.
struct DegreesOfFreedomResult {
  numlib::SearchOutcome outcome = numlib::SearchOutcome::Undefined;
  std::optional<float> value{};
  OutcomeFacts facts{};
  long evaluations = 0;
};

// The line that says why the search gave no value (search_outcome_lines.h): `name` is the
// letter sought ("Nu"), `function` the distribution function as the check line writes it
// ("F(x/Nu)"). Empty for a result with a value.
inline std::string outcomeLine(const DegreesOfFreedomResult& result, std::string_view name, std::string_view function) {
  return outcomeLine(OutcomeSearch::Parameter, result.outcome, result.facts, name, function);
}

// These searches stop once the step falls below 0.001, tested at the top of the loop.
inline constexpr float kDegreesOfFreedomTolerance = 0.001f;

// A walk that has met no crossing after this many evaluations is given up: the walks of
// ordinary inputs take a few dozen.
inline constexpr long kDegreesOfFreedomEvaluationBound = 20000;

// The normal fractile of A used by the start estimates. A level below the smallest one the
// normal quantile reaches (about 6.7E-16) takes its lower end, −8: this only moves the
// start, and the search still compares with the distribution function itself.
float startFractile(float A);

// The settings of such a search: start, first step, the tolerance test at the top of the
// loop (`while (s >= 0.001)`), double differences, and the evaluation bound.
numlib::SearchSettings degreesOfFreedomSettings(float start, float step, numlib::Trend trend);

// The search of a parameter whose distribution function F is monotone with the given trend
// and takes a known limit at 0 (F(0) must give it): from `start` with first step `step`.
// When the value at the start already lies beyond A, the root lies between 0 and the
// start, and the search is run again from 0 with the start as its first step; an answer
// of 0 there means the root lies below the resolution.
template <class F>
DegreesOfFreedomResult searchFromEstimate(F&& function, float A, float start, float step, numlib::Trend trend) {
  DegreesOfFreedomResult out;
  numlib::SearchResult r = numlib::stepHalvingSearch(function, A, degreesOfFreedomSettings(start, step, trend));
  out.evaluations = r.evaluations;
  out.facts.walkStart = start;
  if (r.outcome == numlib::SearchOutcome::StartBeyondRoot) {
    out.facts.walkStart = 0.0f;
    r = numlib::stepHalvingSearch(function, A, degreesOfFreedomSettings(0.0f, start, trend));
    out.evaluations += r.evaluations;
    if (r.usable() && r.position == 0.0f) {
      out.outcome = numlib::SearchOutcome::BelowResolution;
      return out;
    }
  }
  if (r.usable()) {
    out.outcome = numlib::SearchOutcome::Found;
    out.value = r.position;
  } else {
    out.outcome = r.outcome;
    out.facts.walkEnd = r.position;
    out.facts.stayedAbove = r.difference < 0;
  }
  return out;
}

}  // namespace invkav
