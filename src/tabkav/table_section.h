#pragma once

#include <span>
#include <string_view>

#include "dialogue/parameter_prompt.h"
#include "dialogue/prompt.h"
#include "doublelib/table_entry.h"

namespace tabkav {

// The function table of one distribution: only texts, the dialogue of its parameters and the
// choice of its values; everything else (menu, dialogue, layout, paging, the saved file) is
// the same for every code and derives from the values' kind.
struct TableSection {
  int code;
  // "DISTRIBUCION BINOMIAL": the menu's title, the dialogue's heading and the table's title.
  std::string_view name;
  // The letter of the variable in the column names and the prompts: "r" for the discrete
  // distributions, "x", "z", "t" or "y" as the calculator names it.
  std::string_view variable;
  // The parameters' prompts, as the calculator asks them; the plotter's, for the codes the
  // calculator does not serve.
  std::span<const dialogue::Prompt> prompts{};
  std::span<const dialogue::ParameterPrompt> plotterPrompts{};
  const doublelib::TableEntry& (*values)() = nullptr;

  constexpr std::size_t parameterCount() const { return prompts.size() + plotterPrompts.size(); }
};

// The sections, in the order of the suite's catalogue.
std::span<const TableSection> tableSections();

// The section whose code equals the single-precision code exactly (6.5 selects none), or
// nullptr.
const TableSection* findTableSection(float code);

}  // namespace tabkav
