#pragma once

#include "shell/session.h"

namespace invkav {

// Code 13: the Pareto distribution of minimum Θ and shape b. Finds Θ or b for a given
// F(x/Θ,b) = A in closed form, or prints a fractile table of x.
void runParetoSection(shell::Session& session);

}  // namespace invkav
