// Walks at one step size taken a binade at a time (float_walk.h) end where the steps
// taken one by one end, and a search's first walk over a certified function, which takes
// its certain positions so, ends as the walk that evaluates every one of them: at a
// crossing, at the bound of evaluations, where it stalls, or where it leaves the floats.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "numlib/float_walk.h"
#include "numlib/quantile_search.h"

namespace {

numlib::FloatWalk stepByStep(float u, float h, long maxSteps, float limit) {
  numlib::FloatWalk walk{u, 0, false, false, false};
  while (walk.steps < maxSteps) {
    const float v = walk.position + h;
    if (!std::isfinite(v)) {
      walk.leftFloats = true;
      break;
    }
    if (v == walk.position) {
      walk.stalled = true;
      break;
    }
    if (v > limit) {
      walk.reachedLimit = true;
      break;
    }
    walk.position = v;
    ++walk.steps;
  }
  return walk;
}

TEST(FloatWalk, RunsOfStepsEndWhereSingleStepsEnd) {
  std::mt19937 random(18);
  std::uniform_real_distribution<double> exponent(-30.0, 30.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 20000; ++i) {
    const float u = static_cast<float>(std::exp2(exponent(random)) * (unit(random) < 0.1 ? -1.0 : 1.0));
    float h = static_cast<float>(std::exp2(exponent(random) / 2.0));
    if (i % 7 == 0) h = static_cast<float>(std::fabs(u) * unit(random));  // steps like the position
    if (i % 11 == 0) {
      // Steps of 1½, 3, 6, ... spacings of u: ties to even, and steps that are exact.
      int e = 0;
      std::frexp(u, &e);
      h = static_cast<float>(std::ldexp(1.5, e - 24 + i % 5));
    }
    if (!(h > 0.0f)) continue;
    const long maxSteps = 1 + static_cast<long>(unit(random) * 5000.0);
    // No limit, or one somewhere along the walk.
    const float limit = i % 3 == 0 ? INFINITY : u + h * static_cast<float>(unit(random) * 6000.0);
    const numlib::FloatWalk fast = numlib::walkFloats(u, h, maxSteps, limit);
    const numlib::FloatWalk slow = stepByStep(u, h, maxSteps, limit);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(fast.position), std::bit_cast<std::uint32_t>(slow.position))
        << u << " " << h;
    EXPECT_EQ(fast.steps, slow.steps) << u << " " << h;
    EXPECT_EQ(fast.stalled, slow.stalled) << u << " " << h;
    EXPECT_EQ(fast.leftFloats, slow.leftFloats) << u << " " << h;
    EXPECT_EQ(fast.reachedLimit, slow.reachedLimit) << u << " " << h;
  }
  // Near the largest float, and a step too small to move.
  EXPECT_TRUE(numlib::walkFloats(3e38f, 1e37f, 4095).leftFloats);
  EXPECT_TRUE(numlib::walkFloats(1e8f, 1.0f, 4095).stalled);
}

// F rises slowly from 0 towards 1 over a range far wider than 4096 steps: the walk meets
// the bound of evaluations, or stalls, or leaves the floats, before any crossing.
TEST(FloatWalk, FirstWalkOverACertifiedFunctionEndsAsTheWalkOverEveryPosition) {
  auto F = [](float u) { return u > 0.0f ? 1.0 - 1.0 / (1.0 + std::log1p(static_cast<double>(u))) : 0.0; };
  struct Case {
    float start;
    float step;
    double target;
  };
  const Case cases[] = {
      {1.6f, 1.6f, 0.95},     // the root far beyond 4096 steps: the bound
      {0.01f, 10.0f, 0.97},   // from a small start with a large step
      {1e8f, 1.0f, 0.99},     // u + h rounds to u at once: a stall
      {3e38f, 1e37f, 0.999},  // past the largest float
      {1.0f, 0.5f, 0.2},      // a crossing after a few steps
      {0.5f, 0.001f, 0.6},    // a crossing after about 3000 certain steps
      {0.5f, 0.001f, 0.75},   // the bound reached after 4095 certain steps
  };
  for (const Case& c : cases) {
    numlib::SearchSettings s;
    s.start = c.start;
    s.step = c.step;
    s.tolerance = 1e-5f;
    s.trend = numlib::Trend::Rising;
    s.maxEvaluations = numlib::kWalkBound;
    const numlib::SearchResult literal = numlib::stepHalvingSearch(F, c.target, s);
    numlib::NoiseBound bound;
    bound.noise = 1e-12;
    numlib::CertifiedFunction<decltype(F)> certified(F, c.target, bound, c.step, 1e-7f);
    const numlib::SearchResult fast = numlib::quantile_detail::firstWalk(certified, c.target, s);
    EXPECT_EQ(fast.outcome, literal.outcome) << c.start;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(fast.position), std::bit_cast<std::uint32_t>(literal.position)) << c.start;
    EXPECT_EQ(fast.step, literal.step) << c.start;
    EXPECT_EQ(fast.crossed, literal.crossed) << c.start;
    EXPECT_EQ(fast.evaluations, literal.evaluations) << c.start;
    EXPECT_EQ(fast.difference > 0.0, literal.difference > 0.0) << c.start;
    EXPECT_LT(certified.evaluations(), 200) << c.start;
  }
}

}  // namespace
