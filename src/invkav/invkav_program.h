#pragma once

#include "dialogue/session.h"

namespace invkav {

// The inverse calculator: start sequence, then the section of the code read; a code
// without a section goes straight back to the menu program.
void runInvkav(dialogue::Session& session);

}  // namespace invkav
