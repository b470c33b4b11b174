#include "terminal/key_decoder.h"

#include <cstdlib>

#include "system/utf8.h"

namespace platform {

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr std::size_t kLongestSequence = 32;

int utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Key of the final letter that CSI ("ESC [") and SS3 ("ESC O") sequences share: cursor keys,
// Home, End and F1..F4. Other for a letter that names no key.
Key letterKey(char final) {
  switch (final) {
    case 'A': return Key::of(KeyKind::Up);
    case 'B': return Key::of(KeyKind::Down);
    case 'C': return Key::of(KeyKind::Right);
    case 'D': return Key::of(KeyKind::Left);
    case 'H': return Key::of(KeyKind::Home);
    case 'F': return Key::of(KeyKind::End);
    case 'P': return Key{KeyKind::Function, 0, 1};
    case 'Q': return Key{KeyKind::Function, 0, 2};
    case 'R': return Key{KeyKind::Function, 0, 3};
    case 'S': return Key{KeyKind::Function, 0, 4};
    default: return Key::of(KeyKind::Other);
  }
}

// Key of a complete CSI sequence "ESC [ params final".
Key csiKey(const std::string& seq) {
  const char final = seq.back();
  if (final != '~') {
    // "ESC [ R" is also a cursor-position report; as a key it is F3 only in SS3 form.
    return final == 'R' ? Key::of(KeyKind::Other) : letterKey(final);
  }
  const std::string params = seq.substr(2, seq.size() - 3);
  const int first = params.empty() ? 0 : std::atoi(params.c_str());
  switch (first) {
    case 1:
    case 7: return Key::of(KeyKind::Home);
    case 2: return Key::of(KeyKind::Insert);
    case 3: return Key::of(KeyKind::Delete);
    case 4:
    case 8: return Key::of(KeyKind::End);
    case 5: return Key::of(KeyKind::PageUp);
    case 6: return Key::of(KeyKind::PageDown);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return Key{KeyKind::Function, 0, first - 10};
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return Key{KeyKind::Function, 0, first - 11};
    case 23:
    case 24: return Key{KeyKind::Function, 0, first - 12};
    default: return Key::of(KeyKind::Other);
  }
}

// Key of "ESC O x" (keypad application mode and the xterm F1..F4).
Key ss3Key(char final) { return final == 'M' ? Key::of(KeyKind::Enter) : letterKey(final); }

}  // namespace

void KeyDecoder::feed(unsigned char byte) {
  const bool afterCr = lastWasCarriageReturn_;
  lastWasCarriageReturn_ = false;

  if (!buffer_.empty()) {
    const auto lead = static_cast<unsigned char>(buffer_[0]);
    if (lead == kEsc) {
      if (buffer_.size() == 1) {
        if (byte == '[' || byte == 'O') {
          buffer_.push_back(static_cast<char>(byte));
          return;
        }
        if (byte == kEsc) {
          // Escape pressed twice: the first one is a key of its own.
          emit(Key::of(KeyKind::Escape));
          return;  // the new ESC stays in the buffer
        }
        // ESC followed by another key (Alt+key): one key.
        buffer_.clear();
        emit(Key::of(KeyKind::Other));
        return;
      }
      buffer_.push_back(static_cast<char>(byte));
      if (buffer_[1] == 'O') {
        emit(ss3Key(static_cast<char>(byte)));
        buffer_.clear();
        return;
      }
      // CSI: parameter and intermediate bytes until a final byte 0x40..0x7E.
      if (byte >= 0x40 && byte <= 0x7E) {
        emit(csiKey(buffer_));
        buffer_.clear();
      } else if (byte < 0x20 || byte > 0x3F || buffer_.size() >= kLongestSequence) {
        // Not a sequence a terminal sends for a key: count what came as one key.
        emit(Key::of(KeyKind::Other));
        buffer_.clear();
      }
      return;
    }
    // Continuation of a UTF-8 character.
    if ((byte & 0xC0) == 0x80) {
      buffer_.push_back(static_cast<char>(byte));
      if (static_cast<int>(buffer_.size()) == utf8SequenceLength(lead)) {
        const std::u32string decoded = decodeUtf8(buffer_);
        emit(Key::character(decoded.empty() ? U'\uFFFD' : decoded[0]));
        buffer_.clear();
      }
      return;
    }
    // A cut character: it stands for one unreadable character, then this byte counts anew.
    buffer_.clear();
    emit(Key::character(U'\uFFFD'));
  }

  if (byte == kEsc) {
    buffer_.push_back(static_cast<char>(byte));
    return;
  }
  if (byte >= 0x80) {
    if (utf8SequenceLength(byte) == 0) {
      emit(Key::character(U'\uFFFD'));
    } else {
      buffer_.push_back(static_cast<char>(byte));
    }
    return;
  }
  switch (byte) {
    case '\r':
      lastWasCarriageReturn_ = true;
      emit(Key::of(KeyKind::Enter));
      return;
    case '\n':
      // CR LF from a file or pipe is one line end.
      if (!afterCr) emit(Key::of(KeyKind::Enter));
      return;
    case '\t': emit(Key::of(KeyKind::Tab)); return;
    case 0x7F:
    case 0x08: emit(Key::of(KeyKind::Backspace)); return;
    default: break;
  }
  if (byte < 0x20) {
    emit(Key{KeyKind::Other, static_cast<char32_t>(byte), 0});
    return;
  }
  emit(Key::character(byte));
}

void KeyDecoder::flush() {
  if (buffer_.empty()) return;
  if (buffer_.size() == 1 && static_cast<unsigned char>(buffer_[0]) == kEsc) {
    emit(Key::of(KeyKind::Escape));
  } else if (static_cast<unsigned char>(buffer_[0]) == kEsc) {
    emit(Key::of(KeyKind::Other));
  } else {
    emit(Key::character(U'\uFFFD'));
  }
  buffer_.clear();
}

Key KeyDecoder::takeKey() {
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace platform
