#pragma once

#include "shell/session.h"

namespace invkav {

// Code 6: fractile tables of the standard normal distribution.
void runStandardNormalSection(shell::Session& session);

}  // namespace invkav
