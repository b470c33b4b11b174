#include "tabkav/table_number.h"

#include "dialogue/logarithm_text.h"
#include "dialogue/significant_text.h"

namespace tabkav {

namespace {

constexpr int kSignificant = 7;

}  // namespace

std::string tableNumber(double v) { return dialogue::significantText(v, kSignificant); }

std::string tableText(const doublelib::Value& v, const std::string& none) {
  switch (v.form()) {
    case doublelib::Value::Form::Number: return tableNumber(*v);
    case doublelib::Value::Form::Logarithm:
      return dialogue::textFromLogarithm(v.logarithm(), kSignificant).value_or(none);
    case doublelib::Value::Form::BelowNormal: return "< 2.2E-308";
    case doublelib::Value::Form::None: break;
  }
  return none;
}

}  // namespace tabkav
