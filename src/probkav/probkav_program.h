#pragma once

#include "dialogue/session.h"

namespace probkav {

// The probabilities program: start sequence, then the dialogue of the code read; a code the
// catalogue does not hold goes straight back to the menu program.
void runProbkav(dialogue::Session& session);

}  // namespace probkav
