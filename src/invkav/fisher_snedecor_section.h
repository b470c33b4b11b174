#pragma once

#include "shell/session.h"

namespace invkav {

// The Fisher-Snedecor section (code 19): N1 from A, y and the ratio α = N2/N1, and the
// fractile table of y for given N1 and N2. Leaves only through the option menu's return
// to the menu program.
void runFisherSnedecorSection(shell::Session& session);

}  // namespace invkav
