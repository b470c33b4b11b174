#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/console.h"

namespace platform {

// Console for tests: keys come from a queue the test fills, the test reads the screen
// model and a transcript of everything written. When the queue runs dry, reads throw
// EndOfInput, just as a closed input does on the terminal.
class ScriptedConsole : public Console {
 public:
  // Each character of the UTF-8 text is one key.
  void type(std::string_view utf8);
  // The characters, then Enter.
  void typeLine(std::string_view utf8);
  void press(Key key);
  void press(KeyKind kind) { press(Key::of(kind)); }

  std::size_t keysLeft() const { return keys_.size(); }
  // Everything written so far: text, '\n' for line ends, '\f' for clears, typed lines
  // included (as echoed).
  const std::string& transcript() const { return transcript_; }
  // The transcript since the last clear, split into lines.
  std::vector<std::string> linesSinceClear() const;
  // The 25 rows of the screen, trailing blanks removed.
  std::vector<std::string> screenRows() const;

 protected:
  Key nextKey() override;
  void recordOutput(std::string_view text) override { transcript_.append(text); }

 private:
  std::deque<Key> keys_;
  std::string transcript_;
};

}  // namespace platform
