#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "probkav/chosen_distribution.h"
#include "probkav/inverse_question.h"
#include "probkav/question.h"
#include "terminal/console.h"

namespace probkav {

// What the student asks from the question menu.
enum class MenuChoice { Probability, Inverse, OtherParameters, Leave };

// One line of the question menu: the key that chooses it, its text (with the variable's
// letter for "{v}"), and what it asks. A point probability exists only for a discrete
// distribution.
struct MenuEntry {
  char32_t key;
  std::string_view text;
  MenuChoice choice;
  Form form = Form::Left;
  InverseForm inverse = InverseForm::LeftQuantile;
  bool discreteOnly = false;
};

// An entry's text with the distribution's variable in it, without its key: "P(X ≤ r): cola
// izquierda".
std::string entryText(const MenuEntry& entry, const ChosenDistribution& chosen);

// The lines of the question menu of a distribution: its heading and parameters, then the
// entries it has.
std::vector<std::string> menuLines(const ChosenDistribution& chosen);

// Reads keys until one chooses an entry the distribution has (C and Esc leave).
const MenuEntry& readMenuChoice(platform::Console& console, const ChosenDistribution& chosen);

// The dialogue of a probability: the bound or the two bounds (whole for a discrete
// distribution; b at least a, a refused value answered with its rule and asked again), and for
// a discrete distribution whether each end is included.
Question askQuestion(platform::Console& console, const ChosenDistribution& chosen, Form form);

// The dialogue of a question the other way round: the probability (inside (0, 1)) and, for an
// interval with one end given, which end and its value.
InverseQuestion askInverse(platform::Console& console, const ChosenDistribution& chosen, InverseForm form);

}  // namespace probkav
