#include "invkav/discrete_search_lines.h"

#include <cmath>

namespace invkav {

std::string beyondLimitLine(std::string_view name, const WholeSearchResult& result, const WholeSearchLimits& limits) {
  const bool up = result.direction > 0;
  // The limits are whole numbers of up to eight digits: written out in full.
  const long long limit = std::llround(up ? limits.highest : limits.lowest);
  return "No se puede resolver: " + std::string(name) + (up ? " pasaría de " : " bajaría de ") + std::to_string(limit) +
         " (límite de la simple precisión).";
}

std::string wholeSearchLine(const WholeSearchResult& result, std::string_view name, const WholeSearchLimits& limits,
                            std::string_view noValueLine) {
  switch (result.outcome) {
    case numlib::SearchOutcome::Found: return {};
    case numlib::SearchOutcome::OutOfRange: return beyondLimitLine(name, result, limits);
    default: return std::string(noValueLine);
  }
}

}  // namespace invkav
