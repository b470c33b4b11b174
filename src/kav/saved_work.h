#pragma once

#include <string>

#include "terminal/console.h"

namespace kav {

// The folder for saved work: where the plotter saves every graph (GRAFKAV_PNG_DIR) and the
// function tables and the calculator save every table (KAV_TABLE_DIR). The menu program keeps
// it in its own environment, which every program it starts inherits and hands on when it
// starts the menu program again: the choice lasts until the suite is left.

// The folder tables are saved to now (KAV_TABLE_DIR), or empty.
std::string savedWorkFolder();

// Why the folder cannot take the saved work, in Spanish: it does not exist, is not a folder,
// or no file can be made in it. Empty when it can.
std::string savedWorkRefusal(const std::string& folder);

// Sets both variables to the folder, or removes both for an empty folder.
void setSavedWorkFolder(const std::string& folder);

// The line of the list that says where work is saved.
std::string savedWorkLine();

// The screen of the setting: the folder in use, a typed path (an empty line keeps it, "-"
// stops saving), the check of the folder, and a line that says what came of it; any key then
// goes back to the list.
void chooseSavedWorkFolder(platform::Console& console);

}  // namespace kav
