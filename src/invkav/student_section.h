#pragma once

#include "shell/session.h"

namespace invkav {

// The Student section (code 18): Nu from A and t, and the fractile table of t for a given
// Nu. Leaves only through the option menu's return to the menu program.
void runStudentSection(shell::Session& session);

}  // namespace invkav
