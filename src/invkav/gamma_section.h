#pragma once

#include "shell/session.h"

namespace invkav {

// Code 9: the gamma distribution of shape r and rate L. Finds L or r for a given
// Fg(x/r,L) = A, or prints a fractile table of x.
void runGammaSection(shell::Session& session);

}  // namespace invkav
