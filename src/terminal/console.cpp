/*
 * Output goes into the text screen model first and then to recordOutput as text, while
 * beforeScroll and beforeClear run ahead of the change so that an override can still read the rows
 * about to go. Printing does not present; readKey does so just before it waits in nextKey, so a
 * device shows the state of that moment. readTypedLine is a line editor on top of readKey that
 * echoes straight into the model and records the line once, when it ends.
 */
#include "terminal/console.h"

#include <algorithm>

#include "terminal/end_of_input.h"
#include "system/utf8.h"

namespace platform {

void Console::clear() {
  beforeClear();
  screen_.clear();
  recordOutput("\f");
}

void Console::setColours(int fg, int bg) { screen_.setColours(fg, bg); }

void Console::locate(int row, int col) { screen_.locate(row, col); }

void Console::print(std::string_view utf8) {
  for (const char32_t ch : decodeUtf8(utf8)) {
    // Asked before put, because afterwards the top row is already gone from the model.
    if (screen_.putScrolls(ch)) beforeScroll();
    screen_.put(ch);
  }
  recordOutput(utf8);
}

void Console::newline() {
  newlineOnScreen();
  recordOutput("\n");
}

void Console::newlineOnScreen() {
  if (screen_.newlineScrolls()) beforeScroll();
  screen_.newline();
}

Key Console::readKey() {
  present();
  return nextKey();
}

void Console::enterGraphics(const Framebuffer& framebuffer) { graphics_ = &framebuffer; }

void Console::leaveGraphics() {
  graphics_ = nullptr;
  present();
}

TypedLine Console::readTypedLine() {
  if (screen_.wrapPending()) newlineOnScreen();
  const int row = screen_.row();
  const int firstCol = screen_.col();
  // Counts the cursor's own cell: starting at column 71 of 80 leaves 80 - 71 + 1 = 10 characters.
  const std::size_t capacity = static_cast<std::size_t>(TextScreen::kCols - firstCol + 1);

  std::u32string line;
  bool cut = false;
  std::size_t pos = 0;
  std::size_t shown = 0;  // cells the echo occupied last time

  auto redraw = [&] {
    // Covers the longer of the old and new echo, so going from 5 characters to 3 also writes 2
    // blanks over the leftovers.
    for (std::size_t i = 0; i < std::max(line.size(), shown); ++i) {
      screen_.putAt(row, firstCol + static_cast<int>(i), i < line.size() ? line[i] : U' ');
    }
    shown = line.size();
    // After a full line pos points one past the last column, so the cursor is held on that column.
    screen_.locate(row, std::min(firstCol + static_cast<int>(pos), TextScreen::kCols));
  };

  for (;;) {
    Key key;
    try {
      key = readKey();
    } catch (const EndOfInput&) {
      // A begun line is delivered as if Enter had come; with nothing typed the exception goes on
      // to the caller.
      if (line.empty()) throw;
      key = Key::of(KeyKind::Enter);
    }
    switch (key.kind) {
      case KeyKind::Enter: {
        screen_.locate(row, std::min(firstCol + static_cast<int>(line.size()), TextScreen::kCols));
        newlineOnScreen();
        TypedLine typed{encodeUtf8(line), cut};
        recordOutput(typed.text);
        recordOutput("\n");
        return typed;
      }
      case KeyKind::Character:
        if (line.size() < capacity) {
          line.insert(line.begin() + static_cast<std::ptrdiff_t>(pos), key.ch);
          ++pos;
        } else {
          cut = true;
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
    if (line.empty()) cut = false;  // what is typed from here is all there is
    redraw();
  }
}

}  // namespace platform
