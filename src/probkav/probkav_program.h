#pragma once

#include "dialogue/session.h"

namespace probkav {

// The probabilities program: start sequence, then the parameters of the code read and the
// question menu, until the student leaves for the menu program; a code the program does not
// serve goes straight back to it.
void runProbkav(dialogue::Session& session);

}  // namespace probkav
