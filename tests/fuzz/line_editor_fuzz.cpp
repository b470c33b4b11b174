// The line editor of the console against a small model of it, on arbitrary keys after a
// prompt of arbitrary length: the line read, whether it was cut, the echo on the screen and
// the cursor afterwards.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "terminal/end_of_input.h"
#include "terminal/key_decoder.h"
#include "terminal/scripted_console.h"
#include "system/utf8.h"

namespace {

using fuzz::check;
using platform::Key;
using platform::KeyKind;

// What the line should be: the keys up to the first Enter applied to a line that holds at
// most `capacity` characters.
struct Model {
  std::u32string line;
  std::size_t pos = 0;
  bool cut = false;
  bool ended = false;

  void apply(const Key& key, std::size_t capacity) {
    switch (key.kind) {
      case KeyKind::Enter: ended = true; return;
      case KeyKind::Character:
        if (line.size() < capacity) {
          line.insert(pos++, 1, key.ch);
        } else {
          cut = true;
        }
        break;
      case KeyKind::Backspace:
        if (pos > 0) line.erase(--pos, 1);
        break;
      case KeyKind::Delete:
        if (pos < line.size()) line.erase(pos, 1);
        break;
      case KeyKind::Left: pos -= pos > 0; break;
      case KeyKind::Right: pos += pos < line.size(); break;
      case KeyKind::Home: pos = 0; break;
      case KeyKind::End: pos = line.size(); break;
      case KeyKind::Escape:
        line.clear();
        pos = 0;
        break;
      default: break;
    }
    if (line.empty()) cut = false;
  }
};

std::string rstrip(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

// The first byte is the prompt's length (0 to 80 columns, filled with '>'); the others are
// the bytes typed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int promptLength = data[0] % 81;
  platform::KeyDecoder decoder;
  for (std::size_t i = 1; i < size; ++i) decoder.feed(data[i]);
  decoder.flush();
  std::vector<Key> keys;
  while (decoder.hasKey()) keys.push_back(decoder.takeKey());

  platform::ScriptedConsole console;
  const std::string prompt(static_cast<std::size_t>(promptLength), '>');
  console.print(prompt);
  // A prompt that fills the row makes the line start on the next one.
  const int row = promptLength == 80 ? 2 : 1;
  const std::size_t capacity = promptLength == 80 ? 80 : static_cast<std::size_t>(80 - promptLength);

  Model model;
  for (const Key& key : keys) {
    console.press(key);
    if (!model.ended) model.apply(key, capacity);
  }

  platform::TypedLine typed;
  try {
    typed = console.readTypedLine();
  } catch (const platform::EndOfInput&) {
    check(!model.ended && model.line.empty(), "the end of input before a line ends only an empty line");
    return 0;
  }
  check(typed.text == platform::encodeUtf8(model.line), "the line is the model's");
  check(typed.cut == model.cut, "the line is cut exactly when a key was dropped since it was last empty");
  check(platform::utf8Length(typed.text) <= capacity, "the line fits the row");
  const std::string echoed = row == 1 ? prompt + typed.text : typed.text;
  check(console.screen().rowText(row) == rstrip(echoed), "the row shows the prompt and the line, nothing stale");
  check(console.screen().row() == row + 1 && console.screen().col() == 1, "the cursor stands on the next line");
  for (int other = row + 1; other <= 25; ++other) check(console.screen().rowText(other).empty(), "no other row");
  return 0;
}
