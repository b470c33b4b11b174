#pragma once

#include <span>
#include <string>

#include "catalogue/parameter.h"

namespace catalogue {

// The Spanish line that says which rule a parameter's value breaks, or an empty string when
// the value is accepted: outside its domain ("σ debe ser mayor que 0."), not whole
// ("n debe ser un número entero."), beyond its largest value, not a finite number.
// `earlier` are the values of the parameters asked before it, `earlierParameters` those
// parameters (their symbols name the ends that refer to them).
std::string refusalLine(const Parameter& parameter, double value, std::span<const double> earlier,
                        std::span<const Parameter> earlierParameters);

// A constant of a rule as the suite writes it in its lines: '.' for the decimal point, E for
// the exponent ("0", "0.3", "1E+10").
std::string constantText(double v);

// The same test without the line: true when the value breaks no rule.
bool parameterAccepts(const Parameter& parameter, double value, std::span<const double> earlier);

}  // namespace catalogue
