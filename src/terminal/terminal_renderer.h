#pragma once

#include <string>

#include "terminal/text_screen.h"

namespace platform {

// Turns the text model into ANSI output for a terminal, drawn in its top-left corner.
// It remembers what it has shown and sends only the cells that changed.
class TerminalRenderer {
 public:
  // Bytes that bring the terminal from what was last shown to `screen`, with the cursor
  // placed at the model's cursor.
  std::string update(const TextScreen& screen);
  // Forget what was shown: the next update redraws every cell (after a resize, a stop
  // and continue, or graphics on the same terminal).
  void invalidate() { valid_ = false; }

 private:
  TextScreen shown_;
  bool valid_ = false;
};

// SGR sequence that selects a foreground and background from the 16-colour palette.
std::string colourSequence(int fg, int bg);

}  // namespace platform
