#include "solvers/single_precision_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace solvers {
namespace {

struct WalkCase {
  float start;
  int direction;
  float lowest;
  float highest;
};

// Takes the walk one step at a time and compares walkPosition with it at every step up to
// 300 and at every 4099th step after that, until the walk leaves the bounds; then checks
// that walkPosition reports the leaving.
void compareWithStepByStepWalk(const WalkCase& c) {
  const float unit = c.direction > 0 ? 1.0f : -1.0f;
  float v = c.start;
  std::int64_t k = 0;
  while (true) {
    const float next = v + unit;
    ++k;
    // Beyond the bounds, or at 2^24 where a step of one no longer moves the value.
    if (next < c.lowest || next > c.highest || next == v) break;
    v = next;
    if (k <= 300 || k % 4099 == 0) {
      const std::optional<float> got = walkPosition(c.start, c.direction, k, c.lowest, c.highest);
      ASSERT_TRUE(got.has_value()) << "start " << c.start << " step " << k;
      ASSERT_EQ(*got, v) << "start " << c.start << " direction " << c.direction << " step " << k;
    }
  }
  // The last position within the bounds, and the first step that leaves them.
  EXPECT_EQ(walkPosition(c.start, c.direction, k - 1, c.lowest, c.highest), std::optional<float>(v));
  EXPECT_EQ(walkPosition(c.start, c.direction, k, c.lowest, c.highest), std::nullopt);
  EXPECT_EQ(walkPosition(c.start, c.direction, k + 1000, c.lowest, c.highest), std::nullopt);
}

TEST(SinglePrecisionWalk, MatchesTheStepByStepWalkFromWholeAndFractionalStarts) {
  constexpr float big = kLargestExactWhole;
  const std::vector<WalkCase> cases = {
      {0.0f, 1, -big, big},         {0.0f, -1, -big, big},         {10.7f, 1, -big, big},
      {10.7f, -1, -big, big},       {0.1f, -1, -big, big},         {-3.3f, 1, -big, big},
      {1e-30f, 1, -big, big},       {-0.7f, -1, -big, big},        {8388607.5f, 1, -big, big},
      {8388607.5f, -1, -1e6f, big}, {5.5f, 1, -20.0f, 20.0f},      {16777215.0f, 1, -big, big},
      {1234567.25f, 1, -big, big},  {-1234567.25f, 1, -big, 1e6f}, {0.3333333f, 1, -big, big},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " direction " << c.direction);
    compareWithStepByStepWalk(c);
  }
}

TEST(SinglePrecisionWalk, ZeroStepsAndStartsOutsideTheBounds) {
  EXPECT_EQ(walkPosition(10.7f, 1, 0, -100.0f, 100.0f), std::optional<float>(10.7f));
  EXPECT_EQ(walkPosition(150.0f, -1, 0, -100.0f, 100.0f), std::nullopt);
  EXPECT_EQ(walkPosition(150.0f, -1, 60, -100.0f, 100.0f), std::nullopt);
}

TEST(SinglePrecisionWalk, WholeStartsJumpExactlyToTheLimits) {
  constexpr float big = kLargestExactWhole;
  EXPECT_EQ(walkPosition(0.0f, 1, 16777216, -big, big), std::optional<float>(big));
  EXPECT_EQ(walkPosition(0.0f, 1, 16777217, -big, big), std::nullopt);
  EXPECT_EQ(walkPosition(3.0f, -1, 16777219, -big, big), std::optional<float>(-big));
  EXPECT_EQ(walkPosition(16777215.0f, 1, 1, -big, 16777215.0f), std::nullopt);
}

}  // namespace
}  // namespace solvers
