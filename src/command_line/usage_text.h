#pragma once

#include <string>
#include <string_view>

#include "command_line/program_usage.h"

namespace command_line {

// Widest line of a help text, in characters: it fits an 80-column terminal.
inline constexpr int kHelpWidth = 79;

// The text of --help: what the program is, how it is started, its files and variables;
// `appendix` (text of the program's own, such as a list of its operations) comes last
// before the pointer to the manual page.
std::string helpText(const ProgramUsage& usage, std::string_view appendix = {});

// The line of --version: the program's name and the suite's version.
std::string versionText(const ProgramUsage& usage);

}  // namespace command_line
