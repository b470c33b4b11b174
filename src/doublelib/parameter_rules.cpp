/*
 * Each rule judges its value alone, ignoring the earlier ones; a NaN fails every comparison, so
 * only anyValue accepts it.
 */
#include "doublelib/parameter_rules.h"

namespace doublelib {

bool anyValue(double, const ParameterValues&) { return true; }
bool positive(double value, const ParameterValues&) { return value > 0.0; }
bool notNegative(double value, const ParameterValues&) { return value >= 0.0; }
bool insideUnit(double value, const ParameterValues&) { return value > 0.0 && value < 1.0; }

}  // namespace doublelib
