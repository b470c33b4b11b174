#pragma once

namespace solvers {

// Where a search's walk ran when it met no crossing, for the line that says so: where it
// began and ended (for a root beyond the searched range, the range's end), and whether the
// function stayed above A there.
struct WalkFacts {
  float start = 0.0f;
  float end = 0.0f;
  bool stayedAbove = false;
};

}  // namespace solvers
