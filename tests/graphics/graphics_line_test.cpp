// Lines on the graphics screen: the rasterisation rule, and that cutting a line at the
// screen's edges leaves exactly the on-screen pixels of the whole line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/framebuffer.h"
#include "graphics/graphics_line_raster.h"

namespace {

using platform::Framebuffer;
using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;
using Int128 = __int128;

// Ends that are not finite: a line with such a coordinate at either end is expected to draw
// nothing.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Integer division in C++ cuts towards zero, which would round negative values the wrong way. When
// there is a remainder and the signs differ, the quotient goes down by one: -7 / 2 gives -3,
// corrected to -4.
Int128 floorDiv(Int128 numerator, Int128 denominator) {
  Int128 quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) {
    --quotient;
  }
  return quotient;
}

// The reference: the line rasterised whole, position by position along its major axis, on
// a canvas much larger than the screen, with exact 128-bit arithmetic (ends up to about
// 3e18). The pixels that fall on the screen are returned.
PixelSet referenceLine(double x1, double y1, double x2, double y2) {
  constexpr Int128 kCanvasLow = -2000;
  constexpr Int128 kCanvasHigh = 2640;
  PixelSet pixels;
  // Ends are rounded before anything else, with halves going to even under the default rounding
  // mode. The line is then defined by whole pixels only.
  x1 = std::nearbyint(x1);
  y1 = std::nearbyint(y1);
  x2 = std::nearbyint(x2);
  y2 = std::nearbyint(y2);
  // Has to come before the casts, since converting a NaN or an infinity to an integer is
  // undefined.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    return pixels;
  }
  const auto X1 = static_cast<Int128>(x1), Y1 = static_cast<Int128>(y1);
  const auto X2 = static_cast<Int128>(x2), Y2 = static_cast<Int128>(y2);
  const Int128 dx = X2 - X1, dy = Y2 - Y1;
  // The major axis is the one with the longer extent, x on a tie. Each position along it gets
  // exactly one pixel, so the line has no gaps.
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  // From here on a is the position along the major axis and b the one across it, so one loop
  // serves flat and steep lines.
  Int128 a1 = xMajor ? X1 : Y1, b1 = xMajor ? Y1 : X1;
  Int128 a2 = xMajor ? X2 : Y2, b2 = xMajor ? Y2 : X2;
  // Ordering the ends along the major axis makes the result independent of the direction in which
  // the line was given.
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  // With ends near 3e18, da and db are near 6e18 and each product below near 3.6e37, which leaves
  // room under the 128-bit limit of about 1.7e38. Since da is the longer extent, it is zero only
  // for a single point, where the loop takes b1 and avoids dividing by zero.
  const Int128 da = a2 - a1, db = b2 - b1;
  std::vector<Pixel> canvas;
  for (Int128 a = std::max(a1, kCanvasLow); a <= std::min(a2, kCanvasHigh); ++a) {
    // ideal minor value b1 + (a - a1) db / da, rounded to floor(v + 1/2)
    const Int128 b = da == 0 ? b1 : floorDiv(2 * b1 * da + 2 * (a - a1) * db + da, 2 * da);
    const Int128 x = xMajor ? a : b;
    const Int128 y = xMajor ? b : a;
    // Only here is the line cut, pixel by pixel, after its position has been worked out from the
    // uncut ends. This is what makes it a reference for clipping.
    if (x >= 0 && x < Framebuffer::kWidth && y >= 0 && y < Framebuffer::kHeight) {
      pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    }
  }
  return pixels;
}

// Returns a set, so that comparisons do not depend on the order in which pixels were drawn. It
// relies on the drawing colour differing from the background.
PixelSet drawnPixels(const Framebuffer& fb) {
  PixelSet pixels;
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    for (int x = 0; x < Framebuffer::kWidth; ++x) {
      if (fb.pixel(x, y) != fb.backgroundColour()) {
        pixels.insert({x, y});
      }
    }
  }
  return pixels;
}

Framebuffer blankScreen() {
  Framebuffer fb;
  fb.clear();
  fb.setDrawColour(4);
  fb.setBackgroundColour(15);
  return fb;
}

// Goes through the screen's own line method on a fresh screen, so the result holds this line and
// nothing else.
PixelSet framebufferLine(double x1, double y1, double x2, double y2) {
  Framebuffer fb = blankScreen();
  fb.line(x1, y1, x2, y2);
  return drawnPixels(fb);
}

std::string describe(const PixelSet& pixels) {
  std::string text;
  for (const auto& [x, y] : pixels) {
    text += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    // A failing line may have hundreds of pixels; the text stops soon after 400 characters to keep
    // the message readable.
    if (text.size() > 400) {
      return text + "...";
    }
  }
  return text;
}

TEST(GraphicsLineRule, SmallLinesSetTheExpectedPixels) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    PixelSet expected;
  };
  // Pixel lists worked out by hand. For the line from (0, 0) to (4, 2), the value at x = 1 is 0.5
  // and goes up to 1, and at x = 3 it is 1.5 and goes up to 2. Unlike the ends, positions along
  // the line do not round halves to even.
  const std::vector<Case> cases = {
      {"single point", 5, 7, 5, 7, {{5, 7}}},
      {"horizontal", 2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {"vertical", 9, 1, 9, 4, {{9, 1}, {9, 2}, {9, 3}, {9, 4}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"anti-diagonal", 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
      // y = x/2: the halves at x = 1 and x = 3 go up
      {"slope one half", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {"slope one half reversed", 4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      // y = 2 - x/2: halves go up as well, towards larger y
      {"falling one half", 0, 2, 4, 0, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
      // steep: x = y/3 along y
      {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {"one step right and down", 10, 20, 11, 24, {{10, 20}, {10, 21}, {11, 22}, {11, 23}, {11, 24}}},
      // ends are rounded first, halves to even: 0.5 -> 0, 2.5 -> 2, 10.5 -> 10
      {"rounded ends", 0.5, 2.5, 3.5, 2.5, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {"rounded ends to even", 1.5, 0.4999, 2.5, 0.5, {{2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PixelSet drawn = framebufferLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(drawn, c.expected) << describe(drawn);
    // The reference has to match the same lists, because the clipping tests below use it as their
    // measure.
    EXPECT_EQ(referenceLine(c.x1, c.y1, c.x2, c.y2), c.expected);
  }
}

// sameIdealLine has three states: unset means the reference uses the case's own ends, four numbers
// replace those ends, and an empty vector means that no pixel is expected.
struct ClipCase {
  const char* name;
  double x1, y1, x2, y2;
  // A line on the same ideal line whose ends the reference can reach, when the case's own
  // ends are beyond it; the on-screen pixels of both must be the same.
  std::optional<std::vector<double>> sameIdealLine;
};

std::vector<ClipCase> clipCases() {
  // Powers of two keep the huge ends exact: 7 and 3 times 2^90 are held without rounding, so the
  // slope is exactly 3/7 and the short substitute lies on the same ideal line. A decimal value
  // such as 1e30 is used only where the rounding does no harm, for instance when both coordinates
  // are equal.
  const double p90 = std::ldexp(1.0, 90);
  const double p100 = std::ldexp(1.0, 100);
  const double p1000 = std::ldexp(1.0, 1000);
  // A plain {} leaves the optional unset, while std::vector<double>{} sets it to an empty list.
  // The two look alike but mean "ask the reference" and "expect nothing".
  return {
      {"inside", 10, 10, 100, 50, {}},
      {"inside reversed steep", 600, 300, 20, 40, {}},
      {"inside steep", 5, 5, 17, 340, {}},
      {"inside point", 300, 200, 300, 200, {}},
      {"bottom row", 0, 349, 639, 349, {}},
      {"right column", 639, 0, 639, 349, {}},
      {"main diagonal", 0, 0, 349, 349, {}},
      {"anti-diagonal", 0, 349, 349, 0, {}},
      {"crosses left edge", -50, 100, 100, 120, {}},
      {"crosses right and bottom", 320, 175, 700, 400, {}},
      {"crosses top edge steep", 100, -30, 110, 40, {}},
      {"crosses bottom edge", 600, 340, 660, 380, {}},
      {"crosses two edges", -100, -50, 800, 400, {}},
      {"crosses bottom and top", -20, 360, 660, -10, {}},
      {"vertical through", 320, -500, 330, 900, {}},
      {"horizontal through", -300, 200, 900, 201, {}},
      {"diagonal through corners", -10, -10, 700, 700, {}},
      {"touches corner only", -5, 5, 5, -5, {}},
      {"left of the screen", -10, -10, -100, 500, {}},
      {"right of the screen", 700, 0, 900, 349, {}},
      {"below the screen", -50, 360, 700, 600, {}},
      {"misses the corner", -30, 10, 10, -30, {}},
      {"just below bottom row", 0, 350, 639, 350, {}},
      {"rounded into the screen", -0.5, 349.5, 639.4, 348.5, {}},
      {"end 1e9 away", 320, 175, 1e9, 3e8, {}},
      {"both ends 1e9 away", -1e9, 5e8, 1e9, -5e8 + 7, {}},
      {"steep 1e9 away", 100, -1e9, 200, 1e9, {}},
      {"end 3e18 away", 10, 300, 3e18, -1e18, {}},
      {"both ends 3e18 away", -3e18, -2.9e18 + 77, 3e18, 2.9e18, {}},
      {"steep 3e18 away", 300, -3e18, 320, 3e18, {}},
      {"horizontal 1e30", -1e30, 100, 1e30, 100, std::vector<double>{-1000, 100, 2000, 100}},
      {"vertical 1e30", 200, -1e30, 200, 1e30, std::vector<double>{200, -1000, 200, 2000}},
      {"diagonal 1e30", -1e30, -1e30, 1e30, 1e30, std::vector<double>{-1000, -1000, 2000, 2000}},
      {"slope one half 2^100", -2 * p100, -p100, 2 * p100, p100, std::vector<double>{-2000, -1000, 2000, 1000}},
      {"slope 3/7 2^90", -7 * p90, -3 * p90, 7 * p90, 3 * p90, std::vector<double>{-1400, -600, 1400, 600}},
      {"slope 7/3 2^90", -3 * p90, -7 * p90, 3 * p90, 7 * p90, std::vector<double>{-600, -1400, 600, 1400}},
      {"near end, far end 2^90", -70, -30, 7 * p90, 3 * p90, std::vector<double>{-70, -30, 1400, 600}},
      {"slope 3/7 2^1000", -7 * p1000, -3 * p1000, 7 * p1000, 3 * p1000, std::vector<double>{-1400, -600, 1400, 600}},
      {"near end, far end 2^1000", 1400, 600, -7 * p1000, -3 * p1000, std::vector<double>{1400, 600, -1400, -600}},
      {"horizontal 1e300", 1e300, 7, -1e300, 7, std::vector<double>{2000, 7, -1000, 7}},
      {"far outside 1e30", -1e30, -5e29, 1e30, -4e29, std::vector<double>{}},
      {"NaN end", kNaN, 10, 100, 100, std::vector<double>{}},
      {"NaN far end", 10, 10, 100, kNaN, std::vector<double>{}},
      {"infinite end", 10, 10, kInf, 10, std::vector<double>{}},
      {"minus infinite end", -kInf, 10, 10, 10, std::vector<double>{}},
  };
}

PixelSet expectedForClipCase(const ClipCase& c) {
  if (!c.sameIdealLine) {
    return referenceLine(c.x1, c.y1, c.x2, c.y2);
  }
  const std::vector<double>& e = *c.sameIdealLine;
  // The emptiness check comes first because the four reads need four numbers.
  return e.empty() ? PixelSet{} : referenceLine(e[0], e[1], e[2], e[3]);
}

TEST(GraphicsLineClipping, CutLinesKeepExactlyTheOnScreenPixelsOfTheWholeLine) {
  for (const ClipCase& c : clipCases()) {
    SCOPED_TRACE(c.name);
    const PixelSet expected = expectedForClipCase(c);
    const PixelSet drawn = framebufferLine(c.x1, c.y1, c.x2, c.y2);
    // The pixel lists go into the failure message, shortened by describe, since a set of pairs is
    // hard to read otherwise.
    EXPECT_EQ(drawn, expected) << "drawn " << describe(drawn) << "\nexpected " << describe(expected);
    // The same line drawn from its other end.
    EXPECT_EQ(framebufferLine(c.x2, c.y2, c.x1, c.y1), expected);
  }
}

TEST(GraphicsLineClipping, EveryLineThatCrossesTheScreenLeavesPixels) {
  // Guards the table above against a reference that draws nothing.
  for (const ClipCase& c : clipCases()) {
    const std::string name = c.name;
    // The case names act as data here. A new case that misses the screen needs one of these words
    // in its name, and one that reaches the screen must contain none of them.
    const bool shouldShow = name.find("outside") == std::string::npos &&
                            name.find("of the screen") == std::string::npos &&
                            name.find("below") == std::string::npos && name.find("misses") == std::string::npos &&
                            name.find("NaN") == std::string::npos && name.find("infinite") == std::string::npos;
    EXPECT_EQ(!expectedForClipCase(c).empty(), shouldShow) << name;
  }
}

TEST(GraphicsLineClipping, WideArithmeticAgreesWithTheNarrowOneAndTheReference) {
  // A fixed seed repeats the same lines on every run, so a failure can be reproduced.
  std::mt19937 generator(20240611);
  // The range reaches past the screen on all sides, giving a mix of lines that lie inside, cross
  // an edge or miss.
  std::uniform_real_distribution<double> near(-1500.0, 2200.0);
  std::uniform_int_distribution<int> far(-1000000000, 1000000000);
  for (int n = 0; n < 400; ++n) {
    // Every fourth line, 100 of the 400, has its second end up to 1e9 away, so that long lines are
    // cut as well.
    const bool useFar = n % 4 == 3;
    const double x1 = near(generator), y1 = near(generator);
    const double x2 = useFar ? far(generator) : near(generator);
    const double y2 = useFar ? far(generator) : near(generator);
    PixelSet automatic, wide;
    // Called without a LineArithmetic argument, so the default applies; the second call asks for
    // the wide one. Both results are then held against the reference, not merely against each
    // other.
    platform::rasteriseLine(x1, y1, x2, y2, Framebuffer::kWidth, Framebuffer::kHeight, [&](int x, int y) {
      automatic.insert({x, y});
    });
    platform::rasteriseLine(
        x1, y1, x2, y2, Framebuffer::kWidth, Framebuffer::kHeight,
        [&](int x, int y) {
          wide.insert({x, y});
        },
        platform::LineArithmetic::wide);
    const PixelSet expected = referenceLine(x1, y1, x2, y2);
    ASSERT_EQ(automatic, expected) << x1 << " " << y1 << " " << x2 << " " << y2;
    ASSERT_EQ(wide, expected) << x1 << " " << y1 << " " << x2 << " " << y2;
  }
}

// The other tests collect pixels in sets, which would hide a repeated one. Here the visits go into
// a vector, and a set built from it has the same size only if no pixel came twice.
TEST(GraphicsLineClipping, EachPixelIsHandedOutOnce) {
  const std::vector<std::vector<double>> lines = {
      {-100, -50, 800, 400}, {320, -500, 330, 900}, {-1e30, 100, 1e30, 100}, {5, 5, 5, 5}};
  for (const auto& l : lines) {
    std::vector<Pixel> visits;
    platform::rasteriseLine(l[0], l[1], l[2], l[3], Framebuffer::kWidth, Framebuffer::kHeight, [&](int x, int y) {
      visits.push_back({x, y});
    });
    const PixelSet distinct(visits.begin(), visits.end());
    EXPECT_EQ(distinct.size(), visits.size());
    // Without this, a line that handed out nothing would pass the other checks.
    EXPECT_FALSE(visits.empty());
    for (const auto& [x, y] : visits) {
      // The callback must receive only positions on the screen, so a caller may use them without
      // checking the range again.
      EXPECT_TRUE(x >= 0 && x < Framebuffer::kWidth && y >= 0 && y < Framebuffer::kHeight);
    }
  }
}

}  // namespace
