#include "solvers/fisher_n1_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "exact_snedecor.h"
#include "invkav/answer_text.h"
#include "invkav/fisher_snedecor_section.h"
#include "solvers/degrees_of_freedom_search.h"

namespace invkav {
namespace {

using invkav_test::exactFisherCdf;
using invkav_test::exactSnedecorCdf;
using solvers::findEveryN1;
using solvers::fisherCdf;
using solvers::fisherN1RangeEnd;
using solvers::fisherN1RangeStart;
using solvers::FisherN1Result;
using solvers::kDegreesOfFreedomEvaluationBound;
using solvers::searchFisherN1;

double limitFor(float y) { return y > 1.0f ? 1.0 : (y < 1.0f ? 0.0 : 0.5); }

// The search over the independent distribution function of exact_snedecor.h.
FisherN1Result searchExact(float A, float y, float alpha) {
  return findEveryN1([y, alpha](float N1) { return exactFisherCdf(y, N1, alpha); }, A, limitFor(y));
}

TEST(FisherN1Fixture, AgreesWithScipy) {
  // scipy 1.10 stats.f.cdf(y, N1, N2) at the single-precision values of the arguments.
  struct Case {
    float y, N1, N2;
    double F;
  };
  const Case cases[] = {
      {2.0f, 0.01f, 10.0f, 0.9794894891344506},
      {2.0f, 4.6925f, 46.925f, 0.9000004313271314},
      {3.0f, 5.0f, 10.0f, 0.9344424379061559},
      {0.5f, 262.0f, 26.2f, 0.0034635639202573805},
      {2.0f, 7.1397f, 7139.7f, 0.949999964895421},
      {1.0f, 176771.1f, 353542.2f, 0.5001826093460777},
      {1.001f, 353542.2f, 3535422.0f, 0.6559476828924611},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << " " << c.N1 << " " << c.N2);
    EXPECT_NEAR(exactSnedecorCdf(c.y, c.N1, c.N2), c.F, 1e-9);
  }
}

// The range the walk in steps of 20 covers: its last position prints as 399980.
TEST(FisherN1Search, SearchedRange) {
  EXPECT_EQ(fisherN1RangeStart(), 0.01f);
  EXPECT_EQ(dialogue::freeFormatText(fisherN1RangeEnd()), "399980");
}

// Every root of F(y/N1,α·N1) = A in the range, with the roots from scipy 1.10: brentq on
// stats.f.cdf(y, N1, α·N1) − A (xtol 1E-14) in each sign change of a scan of 20000
// logarithmic points from .01 to 399980. F dips below both its limits for y > 1 and a
// large α, and rises above them for y < 1 and a small α: a level between the dip and the
// limits has two roots, which a walk that compares only the ends of its steps of 20
// passes over together (the first three cases, where it used to end with a false line).
TEST(FisherN1Search, FindsEveryRootInTheRange) {
  struct Case {
    float A, y, alpha;
    std::vector<double> roots;
  };
  const Case cases[] = {
      {0.9f, 2.0f, 10.0f, {0.01322551972911849, 4.692474173504405}},
      {0.95f, 2.0f, 1000.0f, {0.0364961254943134, 7.139702385508812}},
      {0.74f, 2.0f, 3.0f, {0.0868095416454138, 0.7725050868228165}},
      {0.15f, 0.5f, 0.1f, {1.3423591756346713, 24.201957723786133}},
      // F starts below A and only the rise after the dip meets it.
      {0.905f, 2.0f, 10.0f, {4.985096980793984}},
      {0.95f, 2.0f, 1.0f, {23.460226717540205}},
      {0.9f, 3.0f, 1.0f, {6.175533346639388}},
      {0.8f, 2.0f, 3.0f, {2.486400477150463}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "A = " << c.A << ", y = " << c.y << ", alpha = " << c.alpha);
    const FisherN1Result r = searchExact(c.A, c.y, c.alpha);
    ASSERT_EQ(r.solutions().size(), c.roots.size()) << fisherN1Line(r);
    EXPECT_EQ(fisherN1Line(r), "");
    for (std::size_t k = 0; k < c.roots.size(); ++k) {
      const float N1 = r.solutions()[k];
      // The last point below the root, less than 0.002 below it.
      EXPECT_LE(N1, c.roots[k] * (1 + 1e-6));
      EXPECT_LT(c.roots[k] - N1, 0.002);
      // The check line agrees with A: within two units of its last decimal.
      EXPECT_LE(std::fabs(exactFisherCdf(c.y, N1, c.alpha) - c.A), 0.0002) << N1;
    }
    EXPECT_LT(r.evaluations, 1000);
  }
}

// The stated levels, with the true digits of their roots (mpmath 1.3, 50 digits, at the
// single-precision values: 23.460226717, 6.1755333466, 2.4864004772): the walk's own
// answers, 23.45971, 6.174551 and 2.485586, lay up to .002 below them.
TEST(FisherN1Search, StatedSolutionsAndCheckValues) {
  struct Case {
    float A, y, alpha;
    const char* value;
    const char* check;
  };
  const Case cases[] = {
      {0.95f, 2.0f, 1.0f, " 23.46023 ", "0.9500"},
      {0.9f, 3.0f, 1.0f, " 6.175533 ", "0.9000"},
      {0.8f, 2.0f, 3.0f, " 2.4864 ", "0.8000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const FisherN1Result r = searchFisherN1(c.A, c.y, c.alpha);
    ASSERT_EQ(r.solutions().size(), 1u) << fisherN1Line(r);
    const invkav::ShownAnswer N1 = invkav::shownAnswer(r.roots[0]);
    EXPECT_EQ(N1.text, c.value);
    EXPECT_EQ(dialogue::formatPicture("#.####", fisherCdf(c.y, N1.value, c.alpha)), c.check);
  }
}

TEST(FisherN1Search, LinesForLevelsWithoutASolutionInTheRange) {
  struct Case {
    float A, y, alpha;
    std::size_t solutions;
    const char* line;
  };
  const Case cases[] = {
      // F(2/N1,N1) stays above .5.
      {0.3f, 2.0f, 1.0f, 0, "No se encontró solución: F(y/N1,N2) > A desde N1 = .01 hasta N1 = 399980."},
      // F(1/N1,2·N1) comes down towards .5 and never reaches it.
      {0.5f, 1.0f, 2.0f, 0, "No se encontró solución: F(y/N1,N2) > A desde N1 = .01 hasta N1 = 399980."},
      // F(.99/N1,N1) falls from just below .5 towards 0.
      {0.5f, 0.99f, 1.0f, 0, "No se encontró solución: F(y/N1,N2) < A desde N1 = .01 hasta N1 = 399980."},
      // F(1.001/N1,N1) rises to 1, but reaches .9 only far beyond the range.
      {0.9f, 1.001f, 1.0f, 0, "No se encontró solución: N1 es mayor que 399980."},
      // F(1.001/N1,10·N1) starts at .899 below .9, dips to .51 and rises again, .67 at the
      // end of the range: its root above lies beyond the end.
      {0.9f, 1.001f, 10.0f, 0, "No se encontró solución: N1 es mayor que 399980."},
      // At .85 the dip holds one root (scipy: .0716364) and the slow rise the other.
      {0.85f, 1.001f, 10.0f, 1, "Hay otra solución, con N1 mayor que 399980."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const FisherN1Result r = searchExact(c.A, c.y, c.alpha);
    EXPECT_EQ(r.solutions().size(), c.solutions);
    EXPECT_EQ(fisherN1Line(r), c.line);
  }
  const FisherN1Result dip = searchExact(0.85f, 1.001f, 10.0f);
  ASSERT_EQ(dip.solutions().size(), 1u);
  EXPECT_LE(dip.solutions()[0], 0.07163636426565165);
  EXPECT_LT(0.07163636426565165 - dip.solutions()[0], 0.002);
}

TEST(FisherN1Search, LinesOfTheSectionsOwnCases) {
  struct Case {
    float A, y, alpha;
    const char* line;
  };
  const Case cases[] = {
      {0.3f, 2.0f, 1.0f, "No se encontró solución: F(y/N1,N2) > A desde N1 = .01 hasta N1 = 399980."},
      {0.5f, 0.99f, 1.0f, "No se encontró solución: F(y/N1,N2) < A desde N1 = .01 hasta N1 = 399980."},
      {0.9f, 1.001f, 1.0f, "No se encontró solución: N1 es mayor que 399980."},
      // Equal degrees of freedom at y = 1: F is .5 for every N1.
      {0.5f, 1.0f, 1.0f, "No hay solución única: F(1/N1,N1) = .5 para todo N1."},
      {0.7f, 1.0f, 1.0f, "No hay solución: F(1/N1,N1) = .5 para todo N1."},
      // N2 = α·N1 without bound: F(1/N1,N2) is nearly P(χ²_N1 ≤ N1), above .5 for every N1.
      {0.5f, 1.0f, 1e30f, "No se encontró solución: F(y/N1,N2) > A desde N1 = .01 hasta N1 = 399980."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const FisherN1Result r = searchFisherN1(c.A, c.y, c.alpha);
    EXPECT_TRUE(r.solutions().empty());
    EXPECT_EQ(fisherN1Line(r), c.line);
    EXPECT_LT(r.evaluations, 1000);
  }
}

// The property that finds a walk passing over roots: over a grid of levels, values and
// ratios, the search's answers and lines agree with a fine scan of the same function, on
// a logarithmic grid of 40 points per factor of 10 (about 12 per doubling, and placed
// differently from the search's own scan).
TEST(FisherN1Search, AgreesWithAFineScanOverAGrid) {
  const float levels[] = {0.05f, 0.3f, 0.6f, 0.8f, 0.9f, 0.97f, 0.999f};
  const float values[] = {0.2f, 0.8f, 0.99f, 1.01f, 1.3f, 2.0f, 5.0f};
  const float ratios[] = {0.01f, 0.3f, 1.0f, 4.0f, 30.0f, 1000.0f};
  const float first = fisherN1RangeStart();
  const float last = fisherN1RangeEnd();
  std::vector<float> grid;
  const double decades = std::log10(static_cast<double>(last) / first);
  const int points = static_cast<int>(std::ceil(decades * 40));
  for (int j = 0; j <= points; ++j) {
    grid.push_back(static_cast<float>(first * std::pow(10.0, decades * j / points)));
  }
  grid.back() = last;

  for (float y : values) {
    for (float alpha : ratios) {
      std::vector<double> F;
      for (float u : grid) F.push_back(exactFisherCdf(y, u, alpha));
      for (float A : levels) {
        SCOPED_TRACE(testing::Message() << "A = " << A << ", y = " << y << ", alpha = " << alpha);
        const FisherN1Result r = searchExact(A, y, alpha);
        // The brackets of the scan in which A − F changes sign.
        std::vector<std::pair<float, float>> brackets;
        for (std::size_t j = 0; j + 1 < grid.size(); ++j) {
          if ((F[j] - A) * (F[j + 1] - A) <= 0) brackets.push_back({grid[j], grid[j + 1]});
        }
        ASSERT_EQ(r.solutions().size(), brackets.size()) << fisherN1Line(r);
        for (std::size_t k = 0; k < brackets.size(); ++k) {
          const float N1 = r.solutions()[k];
          EXPECT_GE(N1, brackets[k].first - 0.002f);
          EXPECT_LE(N1, brackets[k].second);
          EXPECT_LE(std::fabs(exactFisherCdf(y, N1, alpha) - A), 0.0002) << N1;
        }
        // A line without solutions says on which side of A the whole scan lies, or that
        // F at the end and the limit lie on both sides of A.
        const bool beyond = (F.back() - A) * (limitFor(y) - A) < 0;
        if (beyond) {
          const std::string expected = r.solutions().empty() ? "No se encontró solución: N1 es mayor que 399980."
                                                             : "Hay otra solución, con N1 mayor que 399980.";
          EXPECT_EQ(fisherN1Line(r), expected);
        } else if (r.solutions().empty()) {
          const std::string side = F.front() > A ? " > A" : " < A";
          EXPECT_EQ(fisherN1Line(r),
                    "No se encontró solución: F(y/N1,N2)" + side + " desde N1 = .01 hasta N1 = 399980.");
          for (double v : F) EXPECT_EQ(v > A, F.front() > A);
        } else {
          EXPECT_EQ(fisherN1Line(r), "");
        }
      }
    }
  }
}

// Every call ends within a bounded number of evaluations with solutions that are positive
// finite numbers, or with a line.
TEST(FisherN1Search, AwkwardInputsEndWithSolutionsOrALine) {
  const float levels[] = {1e-38f, 1e-20f, 6e-16f, 1e-7f, 0.05f, 0.5f, 0.9999999f, 0.99999994f};
  const float values[] = {1e-38f, 1e-30f, 1e-7f, 0.1f, 1.0f, 1e7f, 1e30f, 3.4e38f};
  const float ratios[] = {1e-30f, 1.0f, 1e30f};
  for (float A : levels) {
    for (float y : values) {
      for (float alpha : ratios) {
        SCOPED_TRACE(testing::Message() << "A = " << A << ", y = " << y << ", alpha = " << alpha);
        const FisherN1Result r = searchFisherN1(A, y, alpha);
        for (float N1 : r.solutions()) EXPECT_TRUE(std::isfinite(N1) && N1 > 0) << N1;
        if (r.solutions().empty()) {
          EXPECT_EQ(fisherN1Line(r).rfind("No ", 0), 0u) << fisherN1Line(r);
        } else if (!fisherN1Line(r).empty()) {
          EXPECT_EQ(fisherN1Line(r).rfind("Hay otra solución", 0), 0u) << fisherN1Line(r);
        }
        EXPECT_LE(r.evaluations, 2 * kDegreesOfFreedomEvaluationBound);
      }
    }
  }
}

}  // namespace
}  // namespace invkav
