#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kav {

// One distribution of the suite, by its code, and which program serves it.
struct Distribution {
  int code;
  std::string_view name;
  bool calculator;  // INVKAV has a section for it
  bool plotter;     // GRAFKAV draws its density
};

std::span<const Distribution> distributions();

// The catalogue entry whose code equals `code` exactly, if any.
const Distribution* findDistribution(float code);

}  // namespace kav
