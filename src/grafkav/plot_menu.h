#pragma once

#include "dialogue/session.h"

namespace grafkav {

// The plot menu, printed from row 4: reads keys until one of 1, 2, C or c. Returns for 2
// with the screen cleared; C and c leave through returnToMenu with option "0", 1 with
// option "1". Any other key prints the menu again over itself and waits for the next.
void showPlotMenu(dialogue::Session& session);

}  // namespace grafkav
