#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace catalogue {

// The activities of the suite, each served by one program: the inverse calculator
// (INVKAV), the density plotter (GRAFKAV) and the function tables.
enum class Activity { Calculator, Plotter, Tables };

// Which activities serve a distribution.
struct Activities {
  bool calculator = false;
  bool plotter = false;
  bool tables = false;
};

// One distribution of the suite: the code that names it in the hand-off record and in the
// menu, its name in the menu's list, the symbols of its parameters in the order the
// function tables ask for them, and which activities serve it.
struct Distribution {
  int code = 0;
  std::string_view name;
  // The symbols, then empty ones up to the fixed size.
  std::array<std::string_view, 3> parameters{};
  Activities serves;

  constexpr std::size_t parameterCount() const {
    std::size_t count = 0;
    while (count < parameters.size() && !parameters[count].empty()) ++count;
    return count;
  }

  constexpr bool servedBy(Activity activity) const {
    switch (activity) {
      case Activity::Calculator: return serves.calculator;
      case Activity::Plotter: return serves.plotter;
      case Activity::Tables: return serves.tables;
    }
    return false;
  }
};

}  // namespace catalogue
