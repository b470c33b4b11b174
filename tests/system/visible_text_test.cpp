// Texts from outside shown on one line: control characters become escapes, the rest stays.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "system/utf8.h"

namespace platform {
namespace {

TEST(VisibleText, ControlCharactersBecomeEscapes) {
  const std::pair<std::string, std::string> cases[] = {
      {"/srv/clases/año 2026", "/srv/clases/año 2026"},
      {"/srv/a\nb", "/srv/a\\nb"},
      {"a\rb\tc", "a\\rb\\tc"},
      {"\x1b[2J", "\\x1B[2J"},
      {"x\x7fy", "x\\x7Fy"},
      {"x\xc2\x9b" "2J", "x\\u009B2J"},  // C1 CSI, which some terminals obey
      {"µσ\\", "µσ\\"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(visibleText(text), shown) << text;
}

}  // namespace
}  // namespace platform
