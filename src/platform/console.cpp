/*
 * Joins a text screen with a record of what was printed: output goes to both, while cursor moves
 * and colours touch the screen alone. Reading a key presents the screen first, so a prompt is
 * visible before the wait. The line editor builds on that and redraws its echo after each key.
 */
#include "platform/console.h"

#include <algorithm>

#include "platform/end_of_input.h"
#include "platform/utf8.h"

namespace platform {

void Console::clear() {
  screen_.clear();
  recordOutput("\f");
}

void Console::setColours(int fg, int bg) { screen_.setColours(fg, bg); }

void Console::locate(int row, int col) { screen_.locate(row, col); }

void Console::print(std::string_view utf8) {
  screen_.print(utf8);
  recordOutput(utf8);
}

void Console::newline() {
  screen_.newline();
  recordOutput("\n");
}

Key Console::readKey() {
  present();
  return nextKey();
}

// Only the address is kept, so the framebuffer must outlive the graphics mode.
void Console::enterGraphics(const Framebuffer& framebuffer) { graphics_ = &framebuffer; }

void Console::leaveGraphics() {
  graphics_ = nullptr;
  present();
}

std::string Console::readLine() {
  // Settles a pending wrap first, as the echo's row and column are fixed from here on.
  if (screen_.wrapPending()) screen_.newline();
  const int row = screen_.row();
  const int firstCol = screen_.col();
  const std::size_t capacity = static_cast<std::size_t>(TextScreen::kCols - firstCol + 1);

  std::u32string line;
  std::size_t pos = 0;
  std::size_t shown = 0;  // cells the echo occupied last time

  auto redraw = [&] {
    // Runs over the longer of the old and new text, so that cells left by a deletion are blanked.
    for (std::size_t i = 0; i < std::max(line.size(), shown); ++i) {
      screen_.putAt(row, firstCol + static_cast<int>(i), i < line.size() ? line[i] : U' ');
    }
    shown = line.size();
    // A line that fills the row would put the cursor one past the last column.
    screen_.locate(row, std::min(firstCol + static_cast<int>(pos), TextScreen::kCols));
  };

  for (;;) {
    Key key;
    try {
      key = readKey();
    } catch (const EndOfInput&) {
      // Text typed before the end of input is returned as a line; only an empty line passes the
      // exception on.
      if (line.empty()) throw;
      key = Key::of(KeyKind::Enter);
    }
    switch (key.kind) {
      case KeyKind::Enter: {
        screen_.locate(row, std::min(firstCol + static_cast<int>(line.size()), TextScreen::kCols));
        screen_.newline();
        const std::string text = encodeUtf8(line);
        // Recorded only when finished, so the record holds no editing steps.
        recordOutput(text);
        recordOutput("\n");
        return text;
      }
      case KeyKind::Character:
        if (line.size() < capacity) {
          line.insert(line.begin() + static_cast<std::ptrdiff_t>(pos), key.ch);
          ++pos;
        }
        break;
      case KeyKind::Backspace:
        if (pos > 0) {
          line.erase(pos - 1, 1);
          --pos;
        }
        break;
      case KeyKind::Delete:
        if (pos < line.size()) line.erase(pos, 1);
        break;
      case KeyKind::Left:
        if (pos > 0) --pos;
        break;
      case KeyKind::Right:
        if (pos < line.size()) ++pos;
        break;
      case KeyKind::Home: pos = 0; break;
      case KeyKind::End: pos = line.size(); break;
      case KeyKind::Escape:
        line.clear();
        pos = 0;
        break;
      default: break;
    }
    redraw();
  }
}

}  // namespace platform
