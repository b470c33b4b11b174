#pragma once

#include "shell/session.h"

namespace invkav {

// The noncentral Student section (code 21): the fractile table of the noncentral t
// distribution for given NU and any Θ (the mean of its normal numerator).
void runNoncentralStudentSection(shell::Session& session);

}  // namespace invkav
