#pragma once

#include <string>

namespace dialogue {

// The environment variable that names the folder graphs are saved to.
inline constexpr const char* kPictureFolderVariable = "GRAFKAV_PNG_DIR";

// The folder the plotter's and the probabilities program's graphs are also saved to:
// GRAFKAV_PNG_DIR, or empty when it is not set (nothing is saved).
std::string pictureFolderFromEnvironment();

}  // namespace dialogue
