#pragma once

#include "shell/session.h"

namespace invkav {

// Code 8: fractile tables of the log-normal distribution, whose logarithm has mean µ* and
// deviation σ*.
void runLogNormalSection(shell::Session& session);

}  // namespace invkav
