#pragma once

#include <span>
#include <string_view>

namespace command_line {

// One line of a help text's list: a name (an argument, a file, a variable) and what it is.
struct UsageEntry {
  std::string_view name;
  std::string_view text;
};

// What a program says of itself on --help. --help and --version themselves are added to
// `forms` by the help text; the paragraph of the programs that KAV starts is shared too.
struct ProgramUsage {
  std::string_view name;
  std::string_view summary;                     // what the program is
  std::span<const UsageEntry> forms;            // the ways of starting it: arguments and what they do
  std::string_view menuActivity = {};           // for a program KAV starts: the activity, e.g. "1 (...)"
  std::span<const std::string_view> paragraphs = {};
  std::span<const UsageEntry> files = {};
  std::span<const UsageEntry> variables = {};
};

}  // namespace command_line
