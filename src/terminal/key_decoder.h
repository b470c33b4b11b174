#pragma once

#include <deque>
#include <optional>
#include <string>

#include "terminal/key.h"

namespace platform {

// Turns the bytes a terminal (or a pipe) delivers into keys: UTF-8 characters, control
// keys, and escape sequences (arrows, function keys, ...) each as one key.
//
// An Escape byte alone cannot be told from the start of a sequence until more bytes come
// or none do; the reader calls flush() when it has waited long enough (or input ended),
// and a lone Escape then becomes the Escape key.
class KeyDecoder {
 public:
  void feed(unsigned char byte);
  // Ends an unfinished sequence: a lone ESC becomes Escape, a cut sequence becomes Other.
  void flush();
  // True while bytes of an unfinished sequence or character are held back.
  bool pending() const { return !buffer_.empty(); }
  bool hasKey() const { return !keys_.empty(); }
  Key takeKey();

 private:
  void emit(Key key) { keys_.push_back(key); }

  std::string buffer_;  // bytes of the unfinished sequence or UTF-8 character
  std::deque<Key> keys_;
  bool lastWasCarriageReturn_ = false;
};

}  // namespace platform
