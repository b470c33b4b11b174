/*
 * Words the end of a whole-number walk through the shared table of outcome lines.
 */
#include "invkav/discrete_search_lines.h"

#include "invkav/search_outcome_lines.h"

namespace invkav {

std::string wholeSearchLine(const solvers::WholeSearchResult& result, std::string_view name,
                            const solvers::WholeSearchLimits& limits, const WholeSearchTexts& texts) {
  // A direction above 0 names the highest limit; zero or a negative one names the lowest.
  const bool up = result.direction > 0;
  const OutcomeFacts facts{
      .limit = up ? limits.highest : limits.lowest, .upwards = up, .noValueWhy = std::string(texts.noValueWhy)};
  return outcomeLine(OutcomeSearch::WholeNumber, result.outcome, facts, name, texts.function);
}

}  // namespace invkav
