#pragma once

#include "shell/session.h"

namespace invkav {

// The inverse calculator: start sequence, then the section of the code read; a code
// without a section goes straight back to the menu program.
void runInvkav(shell::Session& session);

}  // namespace invkav
