/*
 * Turns rows of the screen model into newline-ended text, singly or as a whole screen.
 */
#include "terminal/plain_text_rows.h"

namespace platform {

std::string plainTextRow(const TextScreen& screen, int row) { return screen.rowText(row) + "\n"; }

std::string plainTextScreen(const TextScreen& screen) {
  // Rows count from 1, so a blank screen ends at 0 and yields no text.
  int last = TextScreen::kRows;
  while (last > 0 && screen.rowText(last).empty()) --last;
  std::string text;
  for (int row = 1; row <= last; ++row) text += plainTextRow(screen, row);
  return text;
}

}  // namespace platform
