#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "shell/dialogue.h"

namespace invkav {

// The pieces every section's dialogue is made of.

inline bool isProbability(float A) { return A > 0 && A < 1; }
inline bool isPositive(float v) { return v > 0; }

// Reads a value at its prompt and prints `emptyLines` empty lines after it. Gives the
// value when `accept` passes it (every value when there is no test), otherwise nothing:
// the dialogue then goes back to its option menu.
std::optional<float> readValue(platform::Console& console, std::string_view prompt, int emptyLines,
                               bool (*accept)(float) = nullptr);

// Reads a value into `value` at its prompt, prints `emptyLines` empty lines after it, and
// tells whether `check` passes it (a dialogue goes back to its option menu when not).
template <class Check>
bool readChecked(platform::Console& console, std::string_view prompt, float& value, int emptyLines, Check&& check) {
  value = shell::promptNumber(console, prompt);
  for (int i = 0; i < emptyLines; ++i) shell::printLine(console);
  return check(value);
}

// A line that says why there is no result, then the key wait.
void endWith(platform::Console& console, std::string_view line);

// "La solución es L = " (the literal), the value in free format, the line end.
void printSolution(platform::Console& console, std::string_view literal, std::string_view valueText);

// The check line: the literal ("es decir Fg("), the three arguments in free format
// separated by "/" and ";", ") = " and the function value through "#.####".
void printCheckLine(platform::Console& console, std::string_view literal, std::string_view a, std::string_view b,
                    std::string_view c, double value);

// A short line that says why there is no result, then the dialogue goes to its key wait.
void printNoResult(platform::Console& console, std::string_view why);

}  // namespace invkav
