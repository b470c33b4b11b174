#pragma once

// The values of a family's typed struct in the catalogue's order of its parameters, the way a
// dialogue would have read them: the inverse of model::fromValues, for a program that makes a
// distribution itself (an approximating normal of a given mean and deviation).

#include <array>

#include "catalogue/models.h"

namespace model {

template <class Struct>
constexpr std::array<typename NumberOf<Struct>::type, 3> toValues(const Struct& d) {
  constexpr std::size_t count = catalogue::byCode(Struct::kCode).parameterCount();
  if constexpr (count == 0) {
    return {};
  } else if constexpr (count == 1) {
    const auto& [a] = d;
    return {a};
  } else if constexpr (count == 2) {
    const auto& [a, b] = d;
    return {a, b};
  } else {
    const auto& [a, b, c] = d;
    return {a, b, c};
  }
}

}  // namespace model
