#pragma once

#include <optional>
#include <string>

#include "kav/menu_screens.h"
#include "terminal/console.h"

namespace kav {

// One run of the menu program up to the start of the next one: reads back and deletes the
// hand-off record the last program left (its distribution is highlighted), shows the menu,
// and for a choice writes the hand-off record for the program chosen. Returns the choice,
// or nothing when the user leaves the suite (or input ends).
//
// A folder where no file can be made is said on the list from the start; a record that
// cannot be written is said there too, and the menu goes on instead of starting a program
// that would find no record. Throws dialogue::HandoffError, before anything is shown, when the
// hand-off file's name holds anything but a regular file (it is not read nor waited on).
//
// `suitePath` is the suite's own hand-off file (dialogue::joinOrStartSuite): the record of
// the program that ended is looked for there first, and the record for the program chosen is
// written there. Empty: the shared file alone. While the list shows, a signal that ends the
// menu program leaves the record of the highlighted distribution in the shared file, so that
// the next menu program highlights it.
std::optional<Choice> runSuiteMenu(platform::Console& console, const std::string& handoffPath,
                                   const std::string& suitePath = {});

// The program that serves a choice: INVKAV, GRAFKAV, TABKAV or PROBKAV.
const char* programName(Activity activity);

}  // namespace kav
