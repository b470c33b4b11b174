#pragma once

#include <string>

namespace dialogue {

// The folder the plotter's and the probabilities program's graphs are also saved to:
// GRAFKAV_PNG_DIR, or empty when it is not set (nothing is saved).
std::string pictureFolderFromEnvironment();

}  // namespace dialogue
