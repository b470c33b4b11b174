#pragma once

#include <span>
#include <string_view>

#include "catalogue/distribution.h"
#include "catalogue/parameter.h"
#include "terminal/console.h"

namespace dialogue {

// The dialogues of the programs that keep typed values in double (the function tables, the
// probabilities): a value is read in double precision, and a value that breaks a rule is
// answered with one Spanish line that says which rule, and asked for again in place. A line
// that is not one number gets "Redo from start", as everywhere in the suite, or, when it
// would be one with points for its commas ("2,5"), a line that says to use the point.

// Prints the prompt and reads one number in double precision; an empty line gives 0.
double promptDouble(platform::Console& console, std::string_view prompt);

// Asks for one value against the rules of `rule`: the prompt, the value, its empty lines,
// and while the value breaks a rule its refusal line and the prompt again. `earlier` are the
// values asked before it and `earlierRules` their rules (an end that refers to one of them
// names its symbol).
double readExplained(platform::Console& console, const catalogue::Parameter& rule, std::span<const double> earlier,
                     std::span<const catalogue::Parameter> earlierRules);

// Asks for one value for each rule in turn into values[0], values[1], ..., each against the
// values and rules before it (values holds at least as many as there are rules).
void readExplainedAll(platform::Console& console, std::span<const catalogue::Parameter> rules,
                      std::span<double> values);

// Asks for a distribution's parameters in order into values[0], values[1], ...
void readParameters(platform::Console& console, const catalogue::Distribution& distribution,
                    std::span<double> values);

}  // namespace dialogue
