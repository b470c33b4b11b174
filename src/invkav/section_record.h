#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/distribution.h"
#include "dialogue/fractile_table.h"
#include "dialogue/prompt.h"
#include "dialogue/session.h"

namespace invkav {

// The values a dialogue has read, in the order of its prompts.
using Values = std::array<float, 4>;

// One prompt of a dialogue: its text, the empty lines after the value and its test.
using Prompt = dialogue::Prompt;

// What a section keeps from one dialogue to the next: the reference value m of its
// fractile tables, for the table that computes none (a Pareto shape b ≤ 1).
struct SectionState {
  float mean = 0.0f;
};

// The lines a dialogue prints after its prompts, each ended, before the key wait.
using ResultLines = std::vector<std::string>;

// One dialogue of a section: the line that opens it (followed by an empty line; nothing
// when empty), its prompts, and what it does with the values: result lines and the key
// wait (solve), or a fractile table (table).
struct Dialogue {
  std::string_view intro{};
  std::vector<Prompt> prompts{};
  ResultLines (*solve)(const Values& v) = nullptr;
  dialogue::FractileTable (*table)(const Values& v, SectionState& state) = nullptr;
};

// How the option menu is laid out: the usual indented menu, or the normal's, which has no
// leading empty line and no indentation.
enum class MenuLayout { Indented, Plain };

// A distribution section of the calculator: its option menu (title and option lines, the
// first being the function tables, which leave for the menu program), the heading printed
// after the option key, and the dialogue of each option from 2 on.
struct SectionRecord {
  std::string_view title{};
  std::vector<std::string_view> options{};
  MenuLayout layout = MenuLayout::Indented;
  // Printed after the option key: each '\n' ends a line; the text after the last one is
  // continued by the dialogue's first line.
  std::string_view heading{};
  // For the keys 2, 3, ...: the key beyond the last option runs the first.
  std::vector<Dialogue> dialogues{};
};

// The prompts of a dialogue that asks for a distribution's parameters and nothing else, each
// tested against its domain.
inline std::vector<Prompt> parameterPrompts(const catalogue::Distribution& distribution) {
  std::vector<Prompt> prompts;
  for (const catalogue::Parameter& parameter : distribution.parameterList()) {
    prompts.push_back(dialogue::parameterPrompt(parameter));
  }
  return prompts;
}

// The option menu's lines of a section.
std::vector<std::string> menuLines(const SectionRecord& section);

// The cycle every section runs: option menu, clear, heading, the dialogue of the key, its
// result or table, back to the option menu. Leaves only through the option menu's return
// to the menu program.
void runSection(dialogue::Session& session, const SectionRecord& section);

}  // namespace invkav
