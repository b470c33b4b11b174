#pragma once

#include <optional>

#include "platform/console.h"

namespace kav {

enum class Activity { Calculator, Plotter };

struct Choice {
  int code;
  Activity activity;
  friend bool operator==(const Choice&, const Choice&) = default;
};

// The menu of the suite: the list of distributions, then the activities the chosen one
// offers (only those a program really serves). `selectedCode` is highlighted at the start
// (the distribution the user last worked with). Returns the choice, or nothing when the
// user leaves the suite.
std::optional<Choice> runMenu(platform::Console& console, int selectedCode);

}  // namespace kav
