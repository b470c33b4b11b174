/*
 * Reads typed numbers in double precision and asks again until each one is accepted. Control runs
 * inward: readParameters adds visible limits to the prompts, readExplainedAll walks the rules in
 * order, readExplained tests one value against its rule, and promptDouble turns a typed line into
 * a number. Lines that are not numbers are settled in promptDouble, so the rules see parsed values
 * only.
 */
#include "dialogue/explained_prompts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/refusal.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_parser.h"

namespace dialogue {

namespace {

// "Escriba los decimales con punto: 2.5 y no 2,5.", with the line as it was typed.
std::string decimalCommaHint(std::string_view typed) {
  std::string pointed = withPoints(typed);
  const auto trim = [](std::string& s) {
    s.erase(0, s.find_first_not_of(" \t"));
    s.erase(s.find_last_not_of(" \t") + 1);
  };
  std::string as(typed);
  trim(pointed);
  trim(as);
  return "Escriba los decimales con punto: " + pointed + " y no " + as + ".";
}

// The prompt with the limits a value cannot be guessed to have: "Tamaño dado de la muestra n
// (entero, hasta 1E+10) = ".
std::string promptShowingLimits(const catalogue::Parameter& parameter) {
  std::string hint;
  if (parameter.whole) hint = "entero";
  // An infinite limit is no limit to show, so it adds nothing to the hint.
  if (std::isfinite(parameter.largest)) {
    if (!hint.empty()) hint += ", ";
    hint += "hasta " + catalogue::constantText(parameter.largest);
  }
  std::string prompt(parameter.prompt);
  if (hint.empty()) return prompt;
  // The hint goes before the last equals sign; without one it is put at the end of the prompt.
  const std::size_t equals = prompt.rfind('=');
  if (equals == std::string::npos) return prompt + "(" + hint + ") ";
  std::string head = prompt.substr(0, equals);
  while (!head.empty() && head.back() == ' ') head.pop_back();
  return head + " (" + hint + ") " + prompt.substr(equals);
}

}  // namespace

double promptDouble(platform::Console& console, std::string_view prompt) {
  for (;;) {
    console.print(prompt);
    const platform::TypedLine line = console.readTypedLine();
    // A cut line may lack its last digits, so it is not parsed even when what remains reads as a
    // number.
    if (!line.cut) {
      if (const std::optional<double> value = parseTypedDouble(line.text)) return *value;
      if (hasDecimalComma(line.text)) {
        printLine(console, decimalCommaHint(line.text));
        continue;
      }
    }
    printLine(console, "Redo from start");
  }
}

double readExplained(platform::Console& console, const catalogue::Parameter& rule, std::span<const double> earlier,
                     std::span<const catalogue::Parameter> earlierRules) {
  for (;;) {
    const double value = promptDouble(console, rule.prompt);
    for (int k = 0; k < rule.emptyLines; ++k) printLine(console);
    const std::string refusal = catalogue::refusalLine(rule, value, earlier, earlierRules);
    if (refusal.empty()) return value;
    printLine(console, refusal);
  }
}

void readExplainedAll(platform::Console& console, std::span<const catalogue::Parameter> rules,
                      std::span<double> values) {
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // Slot i is filled only once its value is accepted, so first(i) holds accepted values, each at
    // the index of its rule.
    values[i] = readExplained(console, rules[i], std::span<const double>(values.first(i)), rules.first(i));
  }
}

void readParameters(platform::Console& console, const catalogue::Distribution& distribution,
                    std::span<double> values) {
  const std::span<const catalogue::Parameter> parameters = distribution.parameterList();
  // readExplainedAll writes one value per rule without checking the room, so the shorter length
  // decides how many are asked.
  const std::size_t count = std::min(parameters.size(), values.size());
  std::vector<std::string> prompts;
  for (std::size_t i = 0; i < count; ++i) prompts.push_back(promptShowingLimits(parameters[i]));
  // Copies take the longer prompts, and the distribution's own parameters stay as they are.
  std::vector<catalogue::Parameter> asked(parameters.begin(), parameters.begin() + count);
  for (std::size_t i = 0; i < count; ++i) asked[i].prompt = prompts[i];
  readExplainedAll(console, asked, values);
}

}  // namespace dialogue
