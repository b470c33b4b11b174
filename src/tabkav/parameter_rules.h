#pragma once

#include "tabkav/table_entry.h"

namespace tabkav {

// The tests the dialogues put to a parameter value. `earlier` holds the values asked for
// before it, in order.
bool anyValue(double value, const ParameterValues& earlier);
bool positive(double value, const ParameterValues& earlier);
bool notNegative(double value, const ParameterValues& earlier);
// Strictly between 0 and 1.
bool insideUnit(double value, const ParameterValues& earlier);
// Above 0 and at most `limit`: where Boost's results lose their digits or its work grows
// without bound for larger values, those values have no table.
template <double limit>
bool positiveUpTo(double value, const ParameterValues&) {
  return value > 0.0 && value <= limit;
}
// A whole number above 0 and at most `limit`.
template <double limit>
bool positiveWholeUpTo(double value, const ParameterValues& earlier) {
  return positiveUpTo<limit>(value, earlier) && value == static_cast<double>(static_cast<long long>(value));
}

}  // namespace tabkav
