#include "solvers/float_root.h"

#include <gtest/gtest.h>

#include <cmath>

namespace solvers {
namespace {

// Where F is straight across the spacing the root is placed by the line through the two
// floats, to a small part of the spacing.
TEST(FloatRoot, AStraightFunctionPlacesTheRootBetweenTheFloats) {
  const double root = 0.123456789012345;
  auto F = [root](float u) { return 0.5 + (static_cast<double>(u) - root) / 16.0; };
  const std::optional<FloatRoot> r = narrowMonotoneRoot(F, 0.5, 0.1f, 0.01f, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->above, std::nextafter(r->below, 1.0f));
  EXPECT_LE(r->below, root);
  EXPECT_GT(r->above, root);
  EXPECT_LE(r->low, root);
  EXPECT_GE(r->high, root);
  EXPECT_LT(r->high - r->low, 0.01 * (static_cast<double>(r->above) - r->below));
}

// Where F rises from near 0 to 1 within three floats (a distribution whose spread is far
// below the spacing of floats) a straight line through two of them says nothing of where the
// root lies between them: [low, high] is the whole of [below, above].
TEST(FloatRoot, AStepBetweenFloatsLeavesTheWholeSpacing) {
  const float centre = 2.0e30f;
  const double spread = 1e15;  // the spacing of floats there is about 1.4E+23
  auto F = [centre, spread](float u) {
    return 0.5 * std::erfc(-(static_cast<double>(u) - centre) / (spread * std::sqrt(2.0)));
  };
  const std::optional<FloatRoot> r = narrowMonotoneRoot(F, 1e-6, 1.9e30f, 1e27f, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->above, centre);
  EXPECT_EQ(r->low, static_cast<double>(r->below));
  EXPECT_EQ(r->high, static_cast<double>(r->above));
}

// A root met exactly by the halving: it is the float above, and [low, high] holds it.
TEST(FloatRoot, ARootMetExactlyIsTheFloatAbove) {
  auto F = [](float u) { return static_cast<double>(u) / 4.0; };
  const std::optional<FloatRoot> r = narrowMonotoneRoot(F, 0.125, 0.4f, 0.01f, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->above, 0.5f);
  EXPECT_EQ(r->below, std::nextafter(0.5f, 0.0f));
  EXPECT_LE(r->low, 0.5);
  EXPECT_GE(r->high, 0.5);
  EXPECT_LT(r->high - r->low, 1e-10);
}

}  // namespace
}  // namespace solvers
