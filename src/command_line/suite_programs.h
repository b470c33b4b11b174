#pragma once

#include <span>

#include "command_line/program_usage.h"

namespace command_line {

// The programs of the suite, as their --help describes them.
extern const ProgramUsage kKav;
extern const ProgramUsage kInvkav;
extern const ProgramUsage kGrafkav;
extern const ProgramUsage kTabkav;
extern const ProgramUsage kProbkav;
extern const ProgramUsage kNumlibEval;

// All of them, in the order above.
std::span<const ProgramUsage* const> suitePrograms();

}  // namespace command_line
