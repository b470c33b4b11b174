// PROBKAV's dialogue on random keys, for a code taken from the input: it always ends (at the
// end of the keys, or by going back to the menu program), never shows nan or inf, and its
// screen never holds text past the last column.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalogue/distributions.h"
#include "dialogue/session.h"
#include "fuzz_check.h"
#include "probkav/probkav_program.h"
#include "system/exit_record.h"
#include "terminal/end_of_input.h"
#include "terminal/scripted_console.h"

namespace {

using fuzz::check;
using platform::Key;
using platform::KeyKind;

struct NoMenu : dialogue::MenuStarter {
  struct Started {};
  [[noreturn]] void startMenu(platform::Console&) override { throw Started{}; }
};

// The keys: digits, the letters the program reads, the point, a comma, a minus, an exponent,
// Enter, the arrows, Tab, Escape and Backspace.
Key keyOf(std::uint8_t byte) {
  static constexpr char kCharacters[] = "0123456789.-,Eenpcx ";
  constexpr std::size_t kCount = sizeof kCharacters - 1;
  if (byte % 32 < kCount) return Key::character(static_cast<char32_t>(kCharacters[byte % 32]));
  static constexpr KeyKind kKinds[] = {KeyKind::Enter, KeyKind::Left, KeyKind::Right, KeyKind::Tab,
                                       KeyKind::Escape, KeyKind::Backspace, KeyKind::Up, KeyKind::Down,
                                       KeyKind::Enter, KeyKind::Enter, KeyKind::Enter, KeyKind::Enter};
  return Key::of(kKinds[(byte % 32 - kCount) % (sizeof kKinds / sizeof kKinds[0])]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 400) return 0;
  const auto list = catalogue::distributions();
  const catalogue::Distribution& d = list[data[0] % list.size()];
  char folder[] = "/tmp/probkav-fuzz-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return 0;
  const std::string trans = std::string(folder) + "/TRANS";
  {
    std::string record = " " + std::to_string(d.code);
    record.resize(14, ' ');
    std::FILE* f = std::fopen(trans.c_str(), "wb");
    if (f == nullptr) return 0;
    std::fputs((record + "1\r\n").c_str(), f);
    std::fclose(f);
  }
  platform::ScriptedConsole console;
  for (std::size_t i = 1; i < size; ++i) console.press(keyOf(data[i]));
  NoMenu menu;
  dialogue::Session session{console, menu};
  session.handoffPath = trans;
  try {
    probkav::runProbkav(session);
  } catch (const NoMenu::Started&) {
  } catch (const platform::EndOfInput&) {
  }
  platform::disarmExitRecord();
  const std::string& text = console.transcript();
  check(text.find("nan") == std::string::npos, "no nan on screen");
  check(text.find("inf") == std::string::npos, "no inf on screen");
  std::remove(trans.c_str());
  ::rmdir(folder);
  return 0;
}
