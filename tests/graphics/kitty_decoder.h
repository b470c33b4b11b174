#pragma once

// The kitty graphics protocol read back: APC G sequences split into their keys and payloads,
// and the base64 of the payload decoded.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace graphics_test {

// The bytes of standard base64 ('=' padding only at the end); `ok` false for anything else.
inline std::string base64Decode(std::string_view text, bool& ok) {
  ok = text.size() % 4 == 0;
  std::string out;
  auto value = [&](char ch) -> int {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
  };
  for (std::size_t i = 0; ok && i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      if (text[i + k] == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
      } else {
        v[k] = value(text[i + k]);
        ok = ok && v[k] >= 0 && pad == 0;
      }
    }
    const unsigned group = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += static_cast<char>((group >> 16) & 0xFF);
    if (pad < 2) out += static_cast<char>((group >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(group & 0xFF);
  }
  return out;
}

struct KittyCommand {
  std::map<std::string, std::string> keys;
  std::string payload;
};

// The APC G ... ST sequences of the bytes, which must hold nothing else.
inline std::vector<KittyCommand> splitKitty(const std::string& data, std::string& error) {
  std::vector<KittyCommand> commands;
  std::size_t i = 0;
  while (i < data.size()) {
    if (data.compare(i, 3, "\x1b_G") != 0) {
      error = "expected APC G at " + std::to_string(i);
      return commands;
    }
    const std::size_t end = data.find("\x1b\\", i);
    if (end == std::string::npos) {
      error = "unterminated";
      return commands;
    }
    const std::string body = data.substr(i + 3, end - i - 3);
    const std::size_t semicolon = body.find(';');
    KittyCommand command;
    std::string keys = body.substr(0, semicolon);
    command.payload = semicolon == std::string::npos ? "" : body.substr(semicolon + 1);
    std::size_t k = 0;
    while (k <= keys.size()) {
      const std::size_t comma = std::min(keys.find(',', k), keys.size());
      const std::string pair = keys.substr(k, comma - k);
      const std::size_t eq = pair.find('=');
      command.keys[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
      k = comma + 1;
    }
    commands.push_back(command);
    i = end + 2;
  }
  return commands;
}

}  // namespace graphics_test
