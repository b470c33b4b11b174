/*
 * Decides from the first argument whether a program should run or only print a text and exit.
 * answerArguments builds the answer without writing anything; answerCommandLine drops the
 * program's name, writes both texts and turns the answer into an exit status. An empty optional
 * passes through both as the sign to run.
 */
#include "command_line/command_line_answer.h"

#include <cstdio>
#include <vector>

#include "command_line/usage_text.h"

namespace command_line {

namespace {

constexpr int kUsageError = 2;

// A lone "-" counts as a plain argument. The size test also keeps front() away from an empty
// argument.
bool isOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

Answer refusal(const ProgramUsage& usage, std::string_view argument) {
  const std::string name(usage.name);
  const std::string what = isOption(argument) ? "opción desconocida: " + std::string(argument)
                                              : "no recibe argumentos: «" + std::string(argument) + "»";
  return {kUsageError, "", name + ": " + what + "\nPruebe «" + name + " --help».\n"};
}

void write(std::FILE* stream, const std::string& text) {
  if (text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), stream);
  // Flushing here makes a failed write show in the stream's error flag before answerCommandLine
  // asks ferror.
  std::fflush(stream);
}

}  // namespace

std::optional<Answer> answerArguments(const ProgramUsage& usage, std::span<const std::string_view> arguments,
                                      std::string_view helpAppendix) {
  if (arguments.empty()) return std::nullopt;
  const std::string_view first = arguments.front();
  if (first == "--help" || first == "-h") return Answer{0, helpText(usage, helpAppendix), ""};
  if (first == "--version") return Answer{0, versionText(usage), ""};
  return refusal(usage, first);
}

std::optional<int> answerCommandLine(const ProgramUsage& usage, int argc, const char* const* argv,
                                     std::string_view helpAppendix) {
  // With argc 0 there is no program name to skip, and the range stays empty instead of starting
  // past its end.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::optional<Answer> answer = answerArguments(usage, arguments, helpAppendix);
  if (!answer) return std::nullopt;
  write(stdout, answer->out);
  write(stderr, answer->err);
  // A help text piped into a closed reader is not a success.
  if (answer->status == 0 && std::ferror(stdout)) return 1;
  return answer->status;
}

}  // namespace command_line
