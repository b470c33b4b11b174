/*
 * Runs a console from memory: type and press fill a queue that nextKey empties in order, and
 * recorded output gathers in a transcript, so a caller can read back both what was written and
 * what the screen model holds.
 */
#include "terminal/scripted_console.h"

#include "terminal/end_of_input.h"
#include "system/utf8.h"

namespace platform {

void ScriptedConsole::type(std::string_view utf8) {
  for (char32_t ch : decodeUtf8(utf8)) {
    // Each of the two characters counts by itself, so "\r\n" presses Enter twice.
    if (ch == U'\n' || ch == U'\r') {
      press(KeyKind::Enter);
    } else {
      press(Key::character(ch));
    }
  }
}

void ScriptedConsole::typeLine(std::string_view utf8) {
  type(utf8);
  press(KeyKind::Enter);
}

void ScriptedConsole::press(Key key) { keys_.push_back(key); }

Key ScriptedConsole::nextKey() {
  if (keys_.empty()) throw EndOfInput();
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::vector<std::string> ScriptedConsole::linesSinceClear() const {
  const auto lastClear = transcript_.rfind('\f');
  const std::string_view tail = lastClear == std::string::npos ? std::string_view(transcript_)
                                                               : std::string_view(transcript_).substr(lastClear + 1);
  std::vector<std::string> lines;
  std::string current;
  for (char c : tail) {
    if (c == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  // Added even when empty: "a\n" gives "a" and "", and a transcript ending in a clear gives one
  // empty line.
  lines.push_back(current);
  return lines;
}

std::vector<std::string> ScriptedConsole::screenRows() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= TextScreen::kRows; ++row) rows.push_back(screen().rowText(row));
  return rows;
}

}  // namespace platform
