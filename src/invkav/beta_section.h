#pragma once

#include "shell/session.h"

namespace invkav {

// Code 14: fractile tables of the beta distribution on (0;1) with parameters a and b.
void runBetaSection(shell::Session& session);

}  // namespace invkav
