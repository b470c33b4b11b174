#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command_line/program_usage.h"

namespace command_line {

// What a program prints and returns for its command line instead of running.
struct Answer {
  int status;
  std::string out;  // for the standard output
  std::string err;  // for the standard error
};

// The answer to the arguments (without the program's name) of a program that takes none:
// nothing when there are none and the program should run; --help (or -h) and --version
// print their text with status 0; anything else is refused on the standard error with
// status 2. The first argument decides. `helpAppendix` goes into the help text (see helpText).
std::optional<Answer> answerArguments(const ProgramUsage& usage, std::span<const std::string_view> arguments,
                                      std::string_view helpAppendix = {});

// Answers the command line of main() before anything else is touched (terminal, TRANS,
// signals, environment): writes the answer and returns its exit status, or returns nothing
// when the program should run.
std::optional<int> answerCommandLine(const ProgramUsage& usage, int argc, const char* const* argv,
                                     std::string_view helpAppendix = {});

}  // namespace command_line
