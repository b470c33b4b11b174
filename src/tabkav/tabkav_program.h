#pragma once

#include "dialogue/session.h"

namespace tabkav {

// The function tables: start sequence, then the section of the code read; a code without a
// section goes straight back to the menu program.
void runTabkav(dialogue::Session& session);

}  // namespace tabkav
