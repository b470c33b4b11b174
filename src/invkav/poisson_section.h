#pragma once

#include "shell/session.h"

namespace invkav {

// Distribution code 5: A = Fpo(r/m) solved for the mean m (through the chi-square
// quantile) or for the count r (integer search from a normal-approximation start).
void runPoissonSection(shell::Session& session);

}  // namespace invkav
