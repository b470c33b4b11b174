/*
 * Turns the result of a search for Nu into dialogue lines, and a given Nu into a fractile table.
 * The facts taken from the result feed the line for a search without a value; the caller may add
 * to them before asking for the lines.
 */
#include "invkav/degrees_of_freedom_dialogues.h"

#include <cmath>
#include <limits>
#include <string>

#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "invkav/answer_text.h"
#include "invkav/result_lines.h"

namespace invkav {

OutcomeFacts degreesOfFreedomFacts(const solvers::DegreesOfFreedomResult& result) {
  OutcomeFacts facts{.walk = result.walk};
  facts.levelIsConstant = result.levelIsConstant;
  return facts;
}

std::string degreesOfFreedomLine(const solvers::DegreesOfFreedomResult& result, const OutcomeFacts& facts,
                                 std::string_view function) {
  return outcomeLine(OutcomeSearch::Parameter, result.outcome, facts, "Nu", function);
}

ResultLines degreesOfFreedomLines(const solvers::DegreesOfFreedomResult& result, const OutcomeFacts& facts, float value,
                                  std::string_view function, double (*cdf)(float value, float Nu)) {
  // The order of the tests matters: a root is read only once a value is known to exist, and a
  // single answer is shown only when the root does not lie between floats.
  if (!result.value()) return {degreesOfFreedomLine(result, facts, function)};
  if (result.betweenFloats()) return noSingleValueLines("Nu", function, result.root.below, result.root.above);
  const ShownAnswer Nu = shownAnswer(result.root);
  return {"La solución es Nu = " + Nu.text, "",
          "es decir F(" + dialogue::freeFormat(value) + "/" + Nu.text +
              ") = " + dialogue::formatPicture("#.####", cdf(value, Nu.value))};
}

dialogue::FractileTable degreesOfFreedomTable(std::string_view heading, float Nu,
                                              dialogue::TableRow (*row)(float Nu, float A)) {
  // The row function runs after this call has returned, so it holds Nu and the function pointer by
  // value.
  return {
      .parameterHeader = {"Nu=" + dialogue::freeFormat(Nu), ""},
      .headings = {{std::string(heading)}},
      .row = [Nu, row](float A, const dialogue::ColumnTemplates&) { return row(Nu, A); },
  };
}

}  // namespace invkav
