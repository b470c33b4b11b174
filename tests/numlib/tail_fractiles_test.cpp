// The quantiles in their tails, against mpmath fractiles at the single-precision levels
// and parameters (tail_fractile_references.h, written by data/tail_fractiles.py): first the
// cases that were wrong, then grids over the tails and the degrees of freedom. A quantile
// found by the step-halving search is the lower end (in |x|) of an interval no wider than
// its final step that holds the fractile, or, where the floats there are wider apart than
// that step, the float just below it; so every value lies in [fractile − step, fractile].

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "numlib/chi_square_quantile.h"
#include "numlib/normal_quantile.h"
#include "numlib/student_quantile.h"
#include "quantile_check.h"
#include "tail_fractile_references.h"

namespace {

using numlib_test::lowerEndBelow;

using numlib_test::floatSpacing;
using numlib_test::searchResolution;

// How far above the fractile the answer may lie: next to 1 the distribution functions carry
// the rounding of their series' exponent (about 2E−14 for a chi-square of 120 degrees at
// 0.9999999), which can put the float just above a fractile a twentieth of a spacing away on
// the fractile's other side.
double slack(double fractile) { return 1e-9 * std::fabs(fractile) + 0.1 * floatSpacing(fractile); }

// Each case with the value it had before (the rounded z² in Φ; 1 − A rounded to single
// precision; the Wilson–Hilferty value above 100 degrees of freedom; ln Γ(½) with the
// rounding of logGamma's single-precision product; the single-precision X of the Student
// function).
TEST(TailFractiles, TheCasesThatWereWrong) {
  struct Case {
    const char* what;
    float value;
    double fractile;  // mpmath
    double step;
  };
  const Case cases[] = {
      {"normal 1E-5 (was -4.26464)", numlib::normalQuantile(1e-5f), -4.2648907995632871, 0x1p-20},
      {"normal 1E-6 (was -4.75281)", numlib::normalQuantile(1e-6f), -4.7534243093331228, 0x1p-20},
      {"normal .999 (was 3.0902319)", numlib::normalQuantile(0.999f), 3.0902361298491053, 0x1p-20},
      {"chi-square 1, .999999 (was 23.86537)", numlib::chiSquareQuantile(1, 0.999999f), 23.902731322793078, 1e-5},
      {"chi-square 120, .005 (was 83.829)", numlib::chiSquareQuantile(120, 0.005f), 83.851572070564302, 1e-5},
      {"chi-square 120, .995 (was 163.670)", numlib::chiSquareQuantile(120, 0.995f), 163.64819007734636, 3e-5},
      {"chi-square 101, .99 (was 136.9843)", numlib::chiSquareQuantile(101, 0.99f), 136.97101006517278, 3e-5},
      {"upper chi-square 2, 1E-7 (Poisson m was 15.94238)", numlib::chiSquareUpperQuantile(2, 1e-7f),
       32.236191278544445, 1e-5},
      {"upper chi-square 122, .995 (Poisson m was 42.74918)", numlib::chiSquareUpperQuantile(122, 0.995f),
       85.520470933583209, 1e-5},
      {"Student 1, 1E-6 (was -314138.4)", -numlib::studentQuantile(1, 1e-6f), 318309.88698639868, 0.07},
      {"Student 1, .97 (was 10.57888)", numlib::studentQuantile(1, 0.97f), 10.578905142227919, 1e-5},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(lowerEndBelow(c.value, c.fractile, c.step, 1e-12 * std::fabs(c.fractile))) << c.what;
  }
}

// The normal walk's answer is the multiple of 2^−20 just below the fractile, from 1E−15 to
// 1 − 1E−7. With z² rounded to single precision 32 of these 54 levels had another answer
// (at 1E−5 the fifth decimal 25 units off).
TEST(TailFractiles, NormalAnswerIsTheStepBelowTheFractile) {
  for (const tail_references::Level& c : tail_references::kNormal) {
    const float z = numlib::normalQuantile(c.A);
    EXPECT_LE(z, c.fractile) << c.typed;
    EXPECT_GT(z + 0x1p-20, c.fractile) << c.typed;
  }
}

TEST(TailFractiles, ChiSquareOverTheTailsAndTheDegreesOfFreedom) {
  for (const tail_references::Degrees& c : tail_references::kChiSquare) {
    const float x = numlib::chiSquareQuantile(c.Nu, c.A);
    EXPECT_TRUE(lowerEndBelow(x, c.fractile, searchResolution(c.fractile, 1e-5), slack(c.fractile)))
        << c.typedNu << " " << c.typedA;
  }
}

TEST(TailFractiles, ChiSquareOfSmallUpperTails) {
  for (const tail_references::Degrees& c : tail_references::kChiSquareUpper) {
    const float x = numlib::chiSquareUpperQuantile(c.Nu, c.A);
    EXPECT_TRUE(lowerEndBelow(x, c.fractile, searchResolution(c.fractile, 1e-5), slack(c.fractile)))
        << c.typedNu << " " << c.typedA;
  }
}

// Below ½ the answer is −(the lower end in |t|). No value only where the fractile lies
// beyond the floats, or at t² ≤ Nu with a level below 1E−7 (the central form ½ − ½·I_X
// keeps only an absolute accuracy there: studentQuantile). Nu = 100 at 1E−20 (−11.69468)
// lies past t² = Nu, and is found there though the first walk ends short of it.
TEST(TailFractiles, StudentOverTheTailsAndTheDegreesOfFreedom) {
  int withoutValue = 0;
  for (const tail_references::Degrees& c : tail_references::kStudent) {
    const float t = numlib::studentQuantile(c.Nu, c.A);
    const double magnitude = std::fabs(c.fractile);
    if (std::isnan(t)) {
      const bool beyondFloats = magnitude > FLT_MAX;
      const bool central = c.A < 1e-7f && c.fractile * c.fractile <= c.Nu;
      EXPECT_TRUE(beyondFloats || central) << c.typedNu << " " << c.typedA;
      ++withoutValue;
      continue;
    }
    EXPECT_EQ(t < 0.0f, c.fractile < 0.0) << c.typedNu << " " << c.typedA;
    EXPECT_TRUE(lowerEndBelow(std::fabs(t), magnitude, searchResolution(magnitude, 1e-5), slack(magnitude)))
        << c.typedNu << " " << c.typedA;
  }
  // Nu = ½ at 1E−20 lies beyond the floats; Nu = 100 at 1E−10 and Nu = 1000 at 1E−20 and
  // 1E−10 in the central form.
  EXPECT_EQ(withoutValue, 4);
}

}  // namespace
