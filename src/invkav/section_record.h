#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/distribution.h"
#include "dialogue/fractile_table.h"
#include "dialogue/prompt.h"
#include "dialogue/session.h"

namespace invkav {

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
// when empty), its prompts, and what it does with the values read, in the order of the
// prompts: result lines and the key wait (solve), or a fractile table (table). The
// dialogues are made by solveDialogue and tableDialogue (typed_dialogues.h), which unpack
// the values into the dialogue's own named fields once.
struct Dialogue {
  std::string_view intro{};
  std::vector<Prompt> prompts{};
  ResultLines (*solve)(std::span<const float> values) = nullptr;
  dialogue::FractileTable (*table)(std::span<const float> values, SectionState& state) = nullptr;
};

// How the option menu is laid out: the usual indented menu, or the normal's, which has no
// leading empty line and no indentation.
enum class MenuLayout { Indented, Plain };

// How the catalogue's heading of the distribution stands on the screen that an option key
// clears: the empty lines before it, and what follows its words: "." or nothing,
// continued on the same line by the dialogue's first line, or "\n\n", the line ended and an
// empty line after it.
struct HeadingLayout {
  int emptyLinesBefore = 0;
  std::string_view after = ".";
};

// A distribution section of the calculator: its option menu (the title is the catalogue's
// heading after `titleIndent` blanks; the option lines, the first being the function
// tables, which leave for the menu program), the heading printed after the option key, and
// the dialogue of each option from 2 on.
struct SectionRecord {
  int titleIndent = 0;
  std::vector<std::string_view> options{};
  MenuLayout layout = MenuLayout::Indented;
  HeadingLayout heading{};
  // For the keys 2, 3, ...: the key beyond the last option runs the first.
  std::vector<Dialogue> dialogues{};
};

// The option menu's lines of a section of the distribution.
std::vector<std::string> menuLines(const catalogue::Distribution& distribution, const SectionRecord& section);

// The cycle every section runs: option menu, clear, heading, the dialogue of the key, its
// result or table, back to the option menu. Leaves only through the option menu's return
// to the menu program.
void runSection(dialogue::Session& session, const catalogue::Distribution& distribution, const SectionRecord& section);

}  // namespace invkav
