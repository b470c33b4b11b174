#pragma once

#include "shell/session.h"

namespace invkav {

// Code 10: the Weibull distribution of shape w and scale ß. Finds ß or w for a given
// F(x/w,ß) = A in closed form, or prints a fractile table of x.
void runWeibullSection(shell::Session& session);

}  // namespace invkav
