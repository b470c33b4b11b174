#pragma once

#include "shell/session.h"

namespace invkav {

// The noncentral chi-square section (code 20): the fractile table of y for given NU and
// Θ ≥ 0 (Θ = 0 gives the central chi-square fractiles).
void runNoncentralChiSquareSection(shell::Session& session);

}  // namespace invkav
