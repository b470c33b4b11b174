#pragma once

#include "shell/session.h"

namespace invkav {

// The noncentral Snedecor section (code 22): the fractile table of y for given N1, N2 and
// Θ > 0.
void runNoncentralSnedecorSection(shell::Session& session);

}  // namespace invkav
