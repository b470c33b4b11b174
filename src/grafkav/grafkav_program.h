#pragma once

#include "dialogue/session.h"

namespace grafkav {

// The density plotter: start sequence, then the section of the code read, the stop for
// the codes it has no graph for, or straight back to the menu program.
void runGrafkav(dialogue::Session& session);

}  // namespace grafkav
