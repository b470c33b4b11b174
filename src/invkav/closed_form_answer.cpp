/*
 * Chooses between a section's own result lines and the notice that no single-precision value gives
 * A.
 */
#include "invkav/closed_form_answer.h"

#include "invkav/check_line_agreement.h"
#include "invkav/wide_quantity.h"

namespace invkav {

ResultLines closedFormLines(double value, const std::function<double(float)>& F, float A, std::string_view name,
                            std::string_view function, const std::function<ResultLines(double)>& solution) {
  // Zero and values a float cannot hold skip the weighing, so the cast below is never given one.
  if (value == 0 || !heldBySingle(value)) return solution(value);
  const SingleAnswer answer = singleAnswer(static_cast<float>(value), F, A);
  if (answer.betweenFloats) return noSingleValueLines(name, function, answer.value, answer.above);
  return solution(answer.value);
}

}  // namespace invkav
