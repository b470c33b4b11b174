#pragma once

#include <string>

#include "dialogue/session.h"

namespace grafkav {

// The density plotter: start sequence, then the section of the code read, the stop for
// the codes it has no graph for, or straight back to the menu program.
void runGrafkav(dialogue::Session& session);

// The folder every graph is also saved to as a picture: GRAFKAV_PNG_DIR, or empty.
std::string pictureFolderFromEnvironment();

}  // namespace grafkav
