#pragma once

#include "shell/session.h"

namespace invkav {

// Distribution code 3: A = Fh(r/n,N,K) solved for K, n, N or r by integer searches from
// normal-approximation starts.
void runHypergeometricSection(shell::Session& session);

}  // namespace invkav
