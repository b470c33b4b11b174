// Properties of the key decoder on arbitrary bytes from a terminal or a pipe, with the
// decoder's wait for the rest of a sequence ending at arbitrary points.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "terminal/key_decoder.h"

namespace {

using fuzz::check;
using platform::Key;
using platform::KeyKind;

bool isScalarValue(char32_t ch) { return ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF); }

void checkKey(const Key& key) {
  switch (key.kind) {
    case KeyKind::Character:
      check(isScalarValue(key.ch), "a character key is a Unicode scalar value");
      check(key.ch >= 0x20 && key.ch != 0x7F, "a character key is not a control byte");
      check(key.number == 0, "a character key has no number");
      break;
    case KeyKind::Function: check(key.number >= 1 && key.number <= 12, "function keys are F1 to F12"); break;
    case KeyKind::Other: check(key.ch < 0x20, "an other key carries at most a control byte"); break;
    default: check(key.ch == 0 && key.number == 0, "a named key carries nothing else"); break;
  }
}

std::vector<Key> drain(platform::KeyDecoder& decoder) {
  std::vector<Key> keys;
  while (decoder.hasKey()) keys.push_back(decoder.takeKey());
  return keys;
}

}  // namespace

// The first byte says after how many bytes the reader stops waiting (0: only at the end).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t period = data[0];
  platform::KeyDecoder decoder;
  std::size_t keys = 0;
  for (std::size_t i = 1; i < size; ++i) {
    decoder.feed(data[i]);
    if (period != 0 && i % period == 0) decoder.flush();
    for (const Key& key : drain(decoder)) {
      checkKey(key);
      ++keys;
    }
  }
  decoder.flush();
  check(!decoder.pending(), "nothing is held back after a flush");
  for (const Key& key : drain(decoder)) {
    checkKey(key);
    ++keys;
  }
  check(keys <= size - 1, "every key takes at least one byte");

  // Bytes without ESC and below 0x80 are one key each, but for CR LF, which is one line end.
  bool plain = true;
  std::size_t expected = 0;
  for (std::size_t i = 1; i < size; ++i) {
    plain = plain && data[i] != 0x1B && data[i] < 0x80;
    expected += !(data[i] == '\n' && i > 1 && data[i - 1] == '\r');
  }
  if (plain) check(keys == expected, "plain bytes are one key each, CR LF one line end");
  return 0;
}
