#pragma once

#include "shell/session.h"

namespace invkav {

// The chi-square section (code 17): Nu from A and x, and the fractile table of x for a
// given Nu. Leaves only through the option menu's return to the menu program.
void runChiSquareSection(shell::Session& session);

}  // namespace invkav
