#pragma once

namespace grafkav {

// Codes of distributions the plotter has no graph for: it stops instead of returning.
bool hasNoGraph(float code);

}  // namespace grafkav
