#pragma once

#include "shell/session.h"

namespace invkav {

// Code 7: fractile tables of the normal distribution with mean µ and deviation σ.
void runNormalSection(shell::Session& session);

}  // namespace invkav
