#pragma once

#include "shell/session.h"

namespace invkav {

// Distribution code 1: A = Fb(r/n,p) solved for p (step-halving search), for n or for r
// (integer searches from normal-approximation starts).
void runBinomialSection(shell::Session& session);

}  // namespace invkav
