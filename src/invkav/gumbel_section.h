#pragma once

#include "invkav/gumbel_formulas.h"
#include "shell/session.h"

namespace invkav {

// A Gumbel section: finds the mode Θ or the scale ß for a given F(x/Θ,ß) = A in closed
// form, or prints a fractile table of x, with the formulas of the distribution given.
void runGumbelSection(shell::Session& session, const GumbelFormulas& formulas);

// Code 11: the Gumbel distribution of the minimum.
void runGumbelMinimumSection(shell::Session& session);

// Code 12: the Gumbel distribution of the maximum.
void runGumbelMaximumSection(shell::Session& session);

}  // namespace invkav
