#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/parameter.h"

namespace catalogue {

// The activities of the suite, each served by one program: the inverse calculator
// (INVKAV), the density plotter (GRAFKAV), the function tables (TABKAV) and the
// probabilities with their shaded graph (PROBKAV).
enum class Activity { Calculator, Plotter, Tables, Probabilities };

// Which activities serve a distribution.
struct Activities {
  bool calculator = false;
  bool plotter = false;
  bool tables = false;
  bool probabilities = false;
};

// One distribution of the suite, whole: the code that names it in the hand-off record and
// in the menu, its name in the menu's list, the heading its screens print ("DISTRIBUCION
// GAMMA"), the letter of its variable ("r" for a count, "x", "z", "t" or "y"), whether it is
// discrete, its parameters in the order every dialogue asks for them, and which activities
// serve it.
struct Distribution {
  int code = 0;
  std::string_view name;
  std::string_view heading;
  std::string_view variable;
  bool discrete = false;
  // The parameters, then empty ones (no symbol) up to the fixed size.
  std::array<Parameter, 3> parameters{};
  Activities serves;

  constexpr std::size_t parameterCount() const {
    std::size_t count = 0;
    while (count < parameters.size() && !parameters[count].symbol.empty()) ++count;
    return count;
  }

  constexpr std::span<const Parameter> parameterList() const {
    return std::span<const Parameter>(parameters).first(parameterCount());
  }

  constexpr bool servedBy(Activity activity) const {
    switch (activity) {
      case Activity::Calculator: return serves.calculator;
      case Activity::Plotter: return serves.plotter;
      case Activity::Tables: return serves.tables;
      case Activity::Probabilities: return serves.probabilities;
    }
    return false;
  }
};

}  // namespace catalogue
