#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "shell/session.h"

namespace invkav {

// One parameter of a noncentral section: its prompt, the check its value must pass, and
// the label in front of it in the table's parameter header.
struct NoncentralParameter {
  std::string prompt;
  bool (*accepts)(float value);
  std::string headerLabel;
};

// What tells the three noncentral sections apart: texts, parameters and the quantile of a
// row (given the parameters in their order and the row's area).
struct NoncentralSection {
  std::string menuTitle;
  std::string optionLine;
  std::string heading;
  std::string firstLine;
  std::string tableTitle;
  std::vector<NoncentralParameter> parameters;
  std::function<float(std::span<const float> parameters, float A)> quantile;
  // The distribution lives on the positive half-line: its fractiles are never 0.
  bool positiveSupport = true;
};

// The section loop shared by the noncentral chi-square, Student and Snedecor sections: the
// option menu (every key 2 to 9 opens the one dialogue), the heading continued by the
// dialogue's first line, the parameter prompts with their checks, and the fractile table
// of y. Leaves only through the option menu's return to the menu program.
void runNoncentralSection(shell::Session& session, const NoncentralSection& section);

}  // namespace invkav
