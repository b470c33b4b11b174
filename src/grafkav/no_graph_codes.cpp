/*
 * Looks a distribution code up in a short fixed list.
 */
#include "grafkav/no_graph_codes.h"

#include <array>

namespace grafkav {

namespace {

constexpr std::array<int, 6> kNoGraph = {1, 3, 5, 20, 21, 22};

}  // namespace

bool hasNoGraph(float code) {
  for (int c : kNoGraph) {
    // Compared without rounding, so 3.0 matches and 3.5 does not.
    if (code == static_cast<float>(c)) return true;
  }
  return false;
}

}  // namespace grafkav
