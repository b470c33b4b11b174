#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "terminal/console.h"

namespace dialogue {

// The values of a dialogue typed before the one being checked, in the order of its prompts.
using EarlierValues = std::span<const float>;

// One prompt of a dialogue: its text, the empty lines printed after the value, and the test
// the value must pass (it may look at the values typed before it); a value that fails it ends
// the dialogue, which goes back to its menu without a message.
struct Prompt {
  std::string_view text{};
  int emptyLines = 1;
  bool (*accepts)(float value, EarlierValues earlier) = nullptr;  // every value when null
};

// The tests that most prompts share.
inline bool isProbability(float A, EarlierValues) { return A > 0 && A < 1; }
inline bool isPositive(float v, EarlierValues) { return v > 0; }
inline bool isNotNegative(float v, EarlierValues) { return v >= 0; }
// Tests against the value typed just before.
inline bool atLeastPrevious(float v, EarlierValues earlier) { return !earlier.empty() && v >= earlier.back(); }
inline bool positiveUpToPrevious(float v, EarlierValues earlier) {
  return !earlier.empty() && v > 0 && v <= earlier.back();
}

// A further test of value i, with the values typed up to it, that a program puts after the
// prompt's own.
using AlsoAccepts = std::function<bool(std::size_t i, std::span<const float> typed)>;

// Asks the prompts in order into values[0], values[1], ...: each value is read, followed by
// its empty lines, and tested right away. False at the first value that fails (the dialogue
// is then over); `values` must have room for every prompt.
bool readPrompts(platform::Console& console, std::span<const Prompt> prompts, std::span<float> values,
                 const AlsoAccepts& alsoAccepts = {});

}  // namespace dialogue
