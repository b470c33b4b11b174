#pragma once

#include <span>
#include <string>

#include "catalogue/distribution.h"
#include "catalogue/model_support.h"
#include "catalogue/model_values.h"
#include "doublelib/table_entry.h"

namespace probkav {

// A distribution with the parameters the student gave: the catalogue's entry, the double
// library's values for it, the parameters, where its mass lies, and its moments (each in the
// form that holds its digits: beyond the doubles from its logarithm, or below them).
struct ChosenDistribution {
  const catalogue::Distribution* distribution = nullptr;
  const doublelib::TableEntry* entry = nullptr;
  doublelib::ParameterValues parameters{};
  model::Support<double> support;
  doublelib::Value mean;
  doublelib::Value variance;
  doublelib::Value deviation;

  bool discrete() const { return distribution->discrete; }
  int code() const { return distribution->code; }
  std::span<const double> values() const {
    return std::span<const double>(parameters).first(distribution->parameterCount());
  }
};

// The distribution with its parameters (which passed the catalogue's rules).
ChosenDistribution chooseDistribution(const catalogue::Distribution& distribution, std::span<const double> values);

// The distribution of a family's typed struct: model::Normal<double>{.mu = 50, .sigma = 10}.
template <class Struct>
ChosenDistribution chooseDistribution(const Struct& d) {
  const auto values = model::toValues(d);
  return chooseDistribution(catalogue::byCode(Struct::kCode), values);
}

// "Normal (µ = 50; σ = 10)", "Normal estándar": the catalogue's name and each parameter with
// its symbol and the digits that identify the typed value.
std::string distributionTitle(const ChosenDistribution& chosen);

// The text of a value of the variable: a whole r with its digits, an x with the shortest
// digits that identify it; "-∞" and "∞" for the ends of an unbounded support.
std::string variableValueText(double x);

}  // namespace probkav
