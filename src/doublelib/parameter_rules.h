#pragma once

#include "doublelib/table_entry.h"

namespace doublelib {

// The tests the dialogues put to a parameter value. `earlier` holds the values asked for
// before it, in order.
bool anyValue(double value, const ParameterValues& earlier);
bool positive(double value, const ParameterValues& earlier);
bool notNegative(double value, const ParameterValues& earlier);
// Strictly between 0 and 1.
bool insideUnit(double value, const ParameterValues& earlier);

}  // namespace doublelib
