#pragma once

namespace platform {

enum class KeyKind {
  Character,  // a printable character, in ch
  Enter,
  Backspace,
  Delete,
  Tab,
  Escape,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Insert,
  PageUp,
  PageDown,
  Function,  // F1..F12, number in `number`
  Other,     // any other control byte or escape sequence, counted as one key
};

// One key as the programs see it: a keystroke that arrives as an escape sequence is still
// one key.
struct Key {
  KeyKind kind = KeyKind::Other;
  char32_t ch = 0;
  int number = 0;

  static Key character(char32_t c) { return Key{KeyKind::Character, c, 0}; }
  static Key of(KeyKind k) { return Key{k, 0, 0}; }
  friend bool operator==(const Key&, const Key&) = default;
};

// The key's numeric value as a menu reads it: the digit for the keys 0 to 9, zero for
// every other key.
inline int digitValue(const Key& key) {
  if (key.kind == KeyKind::Character && key.ch >= U'0' && key.ch <= U'9') return static_cast<int>(key.ch - U'0');
  return 0;
}

// True for the character keys c and C.
inline bool isLetterKey(const Key& key, char upper) {
  if (key.kind != KeyKind::Character) return false;
  const char32_t lower = static_cast<char32_t>(upper - 'A' + 'a');
  return key.ch == static_cast<char32_t>(upper) || key.ch == lower;
}

}  // namespace platform
