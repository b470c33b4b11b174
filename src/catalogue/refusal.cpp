/*
 * Tests one value against the rules of its parameter and words the first broken rule as a Spanish
 * sentence. firstBrokenRule alone holds the tests and their order; parameterAccepts and
 * refusalLine both go through it, so the yes-or-no answer and the text cannot disagree. When the
 * domain is the broken rule, the sentence is built from its ends: constants are printed as
 * numbers, references to earlier parameters as their symbols.
 */
#include "catalogue/refusal.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace catalogue {

namespace {

// What an end refers to: a constant, or the symbol of a value asked before.
std::string endText(const Bound& end, std::span<const Parameter> earlierParameters) {
  // `back` counts from the end of the earlier parameters: with three of them, 1 names the last one
  // asked (index 2) and 3 the first (index 0). The range test keeps the subtraction from wrapping
  // below zero.
  if (end.kind == Bound::Kind::Earlier) {
    if (end.back > 0 && end.back <= earlierParameters.size()) {
      return std::string(earlierParameters[earlierParameters.size() - end.back].symbol);
    }
    return "?";
  }
  return constantText(end.value);
}

std::string lowerText(const Bound& end, std::span<const Parameter> earlierParameters) {
  return (end.included ? "mayor o igual que " : "mayor que ") + endText(end, earlierParameters);
}

std::string upperText(const Bound& end, std::span<const Parameter> earlierParameters) {
  return (end.included ? "menor o igual que " : "menor que ") + endText(end, earlierParameters);
}

// "debe ser mayor que 0", "debe estar entre 0 y 1, sin incluirlos", "debe ser mayor que 0 y
// menor o igual que N".
std::string domainText(const Domain& domain, std::span<const Parameter> earlierParameters) {
  const Bound& lower = domain.lower;
  const Bound& upper = domain.upper;
  // One suffix speaks for both ends, so this form needs two constants that are both included or
  // both excluded, and no second upper end. With 0 excluded and 1 included the general form below
  // gives "debe ser mayor que 0 y menor o igual que 1".
  if (lower.present() && upper.present() && lower.kind == Bound::Kind::Constant &&
      upper.kind == Bound::Kind::Constant && lower.included == upper.included && !domain.alsoUpper.present()) {
    return "debe estar entre " + constantText(lower.value) + " y " + constantText(upper.value) +
           (lower.included ? ", incluidos" : ", sin incluirlos");
  }
  std::string text = "debe ser ";
  bool first = true;
  for (const Bound* end : {&lower, &upper, &domain.alsoUpper}) {
    if (!end->present()) continue;
    if (!first) text += " y ";
    text += end == &lower ? lowerText(*end, earlierParameters) : upperText(*end, earlierParameters);
    first = false;
  }
  return text;
}

// The rules a value is tested against, in the order the first broken one is named.
enum class BrokenRule { None, NotFinite, Domain, NotWhole, TooLarge };

BrokenRule firstBrokenRule(const Parameter& parameter, double value, std::span<const double> earlier) {
  // Comes first because a NaN would get past the test against `largest`: an ordering comparison
  // with NaN is false.
  if (!std::isfinite(value)) return BrokenRule::NotFinite;
  if (!accepts(parameter.domain, value, earlier)) return BrokenRule::Domain;
  if (parameter.whole && value != std::floor(value)) return BrokenRule::NotWhole;
  if (value > parameter.largest) return BrokenRule::TooLarge;
  return BrokenRule::None;
}

std::string line(const Parameter& parameter, std::string_view rule) {
  return std::string(parameter.symbol) + " " + std::string(rule) + ".";
}

}  // namespace

std::string constantText(double v) {
  char buffer[32];
  // %G drops trailing zeros and turns to an exponent from 1E+07 on: 12345678 becomes
  // "1.234568E+07". The longest results, such as "-1.234567E-300", take 14 characters, well within
  // the buffer.
  std::snprintf(buffer, sizeof buffer, "%.7G", v);
  return buffer;
}

bool parameterAccepts(const Parameter& parameter, double value, std::span<const double> earlier) {
  return firstBrokenRule(parameter, value, earlier) == BrokenRule::None;
}

std::string refusalLine(const Parameter& parameter, double value, std::span<const double> earlier,
                        std::span<const Parameter> earlierParameters) {
  switch (firstBrokenRule(parameter, value, earlier)) {
    case BrokenRule::None:
      return {};
    case BrokenRule::NotFinite:
      return line(parameter, "debe ser un número");
    case BrokenRule::Domain:
      return line(parameter, domainText(parameter.domain, earlierParameters));
    case BrokenRule::NotWhole:
      return line(parameter, "debe ser un número entero");
    case BrokenRule::TooLarge:
      return line(parameter, "debe ser a lo sumo " + constantText(parameter.largest) +
                                 ": más allá, los valores perderían cifras");
  }
  return {};
}

}  // namespace catalogue
