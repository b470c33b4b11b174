#pragma once

#include "shell/session.h"

namespace tables {

// The function tables: start sequence, then the section of the code read; a code without a
// section goes straight back to the menu program.
void runTabkav(shell::Session& session);

}  // namespace tables
