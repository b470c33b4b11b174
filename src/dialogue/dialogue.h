#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/console.h"
#include "dialogue/session.h"

namespace dialogue {

// The usual option-menu layout: an empty line, the title, an empty line, the
// "DIGITA LA OPCION" line, an empty line, then each option line followed by an empty line,
// and last the cancel line. Lines are given with their leading blanks.
std::vector<std::string> standardMenuLines(std::string_view title, const std::vector<std::string_view>& options);

// Clears the screen, prints the menu lines and reads one key without echo. The keys 2 to
// 9 choose the option of that number, or option 2 when the menu stops before it; every
// other key leaves the program through returnToMenu with option "1".
int optionMenu(Session& session, std::span<const std::string> lines, int lastOption);

// Prints the prompt, reads a typed line and converts it to single precision; an empty
// line gives 0. A line that is not one number, or that was cut because it reached the last
// column, brings "Redo from start" on a line of its own and the same prompt again.
float promptNumber(platform::Console& console, std::string_view prompt);

// Reads one key without echo and forgets it.
void waitKey(platform::Console& console);

// Output helpers: text, a number in free format, a number through a picture (the line is
// ended after a picture).
void printText(platform::Console& console, std::string_view text);
void printLine(platform::Console& console, std::string_view text = {});
// A notice longer than a screen row, broken at blanks into as many lines as it needs (a path
// without blanks stands alone on its lines).
void printWrappedLine(platform::Console& console, std::string_view text);
void printNumber(platform::Console& console, float value);
void printPicture(platform::Console& console, std::string_view picture, double value);

}  // namespace dialogue
