#pragma once

#include <functional>
#include <optional>
#include <string>

#include "catalogue/distribution.h"
#include "terminal/console.h"

namespace kav {

// The activities of the suite, as the catalogue names them.
using Activity = catalogue::Activity;

struct Choice {
  int code;
  Activity activity;
  friend bool operator==(const Choice&, const Choice&) = default;
};

// The menu of the suite: the list of distributions, then the activities the chosen one
// offers (only those the catalogue says a program serves). A chooses the folder for saved
// work. `selectedCode` is highlighted at the start
// (the distribution the user last worked with), and the highlight follows a code as it is
// typed. `notice` (may be empty) stands under the list the whole time. S, or Esc when no
// code is being typed, asks before it leaves; Esc while a code is typed clears it. Returns
// the choice, or nothing when the user leaves the suite. `marked` (may be empty) is told the
// highlighted code whenever the list waits for a key.
std::optional<Choice> runMenu(platform::Console& console, int selectedCode, const std::string& notice = {},
                              const std::function<void(int code)>& marked = {});

}  // namespace kav
