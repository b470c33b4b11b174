#pragma once

#include <string>

#include "terminal/text_screen.h"

namespace platform {

// The text screen as plain text for output that is not a terminal (a pipe, a file): each
// row as it stands on the screen, columns and blanks kept, trailing blanks dropped, ended by
// '\n'. Read one after another, the rows a console sends this way make a file that reads
// like the screen: a table keeps its columns.

// One row.
std::string plainTextRow(const TextScreen& screen, int row);

// The rows from the top down to the last one that holds a character; empty for a blank
// screen.
std::string plainTextScreen(const TextScreen& screen);

}  // namespace platform
