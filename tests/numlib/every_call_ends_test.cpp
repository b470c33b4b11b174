// Every operation ends for every single-precision argument, after a bounded amount of
// work: awkward arguments (0, negatives, denormals, 1E38, NaN, infinities, values past the
// exact whole numbers of single precision) and the inputs on which the searches as first
// described never meet a crossing are walked through every operation, and the work each
// call reports (series terms, evaluations of the distribution function) is bounded; every
// distribution function gives a probability in [0, 1] or no value. The work is counted,
// never timed.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numlib/numlib.h"
#include "numlib/quantile_search.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kDenormal = std::numeric_limits<float>::denorm_min();

// Series terms of one distribution function: every loop counts in single precision below
// 2^24, the noncentral sums add two directions and their central values.
constexpr long kTermBound = 3L << 24;
// Evaluations of one quantile: a walk of kWalkBound, a bracket of at most 400 trials and a
// narrowing of at most two evaluations per halving across the single-precision range.
constexpr long kEvaluationBound = numlib::kWalkBound + 2000;

const std::vector<float> kParameters = {-1.0f, 0.0f, kDenormal, 1e-30f, 0.5f, 3.0f, 3e7f, 1e38f, kInf, kNaN};
const std::vector<float> kPositions = {-kInf, -1e38f, -2.0f, 0.0f, kDenormal, 1e-30f, 0.5f, 7.0f, 1e38f, kInf, kNaN};
const std::vector<float> kProbabilities = {-0.5f,      0.0f, kDenormal, 1e-30f, 0.5f, 0.50000006f,
                                           0.9999999f, 1.0f, 1.5f,      kInf,   kNaN};

std::string describe(const std::vector<float>& args) {
  std::string s;
  for (float a : args) s += std::to_string(a) + " ";
  return s;
}

// Calls fn with every combination of the given argument lists.
template <class Fn>
void forAll(const std::vector<std::vector<float>>& lists, Fn fn) {
  std::vector<float> args(lists.size());
  std::vector<std::size_t> index(lists.size(), 0);
  for (;;) {
    for (std::size_t i = 0; i < lists.size(); ++i) args[i] = lists[i][index[i]];
    fn(args);
    std::size_t k = 0;
    while (k < lists.size() && ++index[k] == lists[k].size()) index[k++] = 0;
    if (k == lists.size()) return;
  }
}

template <class T>
void expectBounded(const numlib::Counted<T>& r, long bound, const char* name, const std::vector<float>& args) {
  EXPECT_GE(r.work, 0) << name << " " << describe(args);
  EXPECT_LE(r.work, bound) << name << " " << describe(args);
}

// A distribution function's value, bounded in work, and a probability or no value.
void expectProbability(const numlib::Counted<double>& r, const char* name, const std::vector<float>& args) {
  expectBounded(r, kTermBound, name, args);
  EXPECT_TRUE(std::isnan(r.value) || (r.value >= 0.0 && r.value <= 1.0)) << name << " " << describe(args) << r.value;
}

TEST(EveryCallEnds, SpecialFunctionsAndDistributionFunctions) {
  forAll({kPositions}, [](const std::vector<float>& a) {
    EXPECT_FALSE(std::isnan(numlib::logGamma(a[0])) && a[0] > 0.0f) << describe(a);
    expectProbability(numlib::normalCdfCounted(a[0]), "normalCdf", a);
  });
  forAll({kPositions, kParameters, kParameters}, [](const std::vector<float>& a) {
    expectProbability(numlib::incompleteBetaCounted(a[0], a[1], a[2]), "incompleteBeta", a);
    expectProbability(numlib::binomialCdfCounted(a[1], a[2], a[0]), "binomialCdf", a);
    expectProbability(numlib::gammaCdfCounted(a[0], a[1], a[2]), "gammaCdf", a);
    expectProbability(numlib::snedecorCdfCounted(a[0], a[1], a[2]), "snedecorCdf", a);
    expectProbability(numlib::noncentralChiSquareCdfCounted(a[0], a[1], a[2]), "noncentralChiSquareCdf", a);
    expectProbability(numlib::noncentralStudentCdfCounted(a[0], a[1], a[2]), "noncentralStudentCdf", a);
  });
  forAll({kPositions, kParameters}, [](const std::vector<float>& a) {
    expectProbability(numlib::studentCdfCounted(a[0], a[1]), "studentCdf", a);
  });
  forAll({kPositions, kParameters, kParameters, kParameters}, [](const std::vector<float>& a) {
    expectProbability(numlib::noncentralSnedecorCdfCounted(a[0], a[1], a[2], a[3]), "noncentralSnedecorCdf", a);
  });
}

TEST(EveryCallEnds, Hypergeometric) {
  const std::vector<float> counts = {-1.0f, 0.0f, 0.5f, 3.0f, 20.0f, 1e6f, 3e7f, 1e38f, kInf, kNaN};
  forAll({counts, counts, counts, counts}, [](const std::vector<float>& a) {
    float r = a[0], n = a[1], K = a[3];
    expectProbability(numlib::hypergeometricCdfCounted(r, n, a[2], K), "hypergeometricCdf", a);
  });
}

TEST(EveryCallEnds, Quantiles) {
  forAll({kProbabilities}, [](const std::vector<float>& a) {
    expectBounded(numlib::normalQuantileCounted(a[0]), kEvaluationBound, "normalQuantile", a);
  });
  forAll({kParameters, kProbabilities}, [](const std::vector<float>& a) {
    expectBounded(numlib::chiSquareQuantileCounted(a[0], a[1]), kEvaluationBound, "chiSquareQuantile", a);
    expectBounded(numlib::chiSquareUpperQuantileCounted(a[0], a[1]), kEvaluationBound, "chiSquareUpperQuantile", a);
    expectBounded(numlib::studentQuantileCounted(a[0], a[1]), kEvaluationBound, "studentQuantile", a);
  });
  forAll({kParameters, kParameters, kProbabilities}, [](const std::vector<float>& a) {
    expectBounded(numlib::snedecorQuantileCounted(a[0], a[1], a[2]), kEvaluationBound, "snedecorQuantile", a);
    expectBounded(numlib::betaQuantileCounted(a[0], a[1], a[2]), kEvaluationBound, "betaQuantile", a);
    expectBounded(numlib::noncentralChiSquareQuantileCounted(a[0], a[1], a[2]), kEvaluationBound,
                  "noncentralChiSquareQuantile", a);
  });
  const std::vector<float> deltas = {-1e38f, -3.0f, -kDenormal, 0.0f, 0.5f, 4.0f, 1e38f, kInf, kNaN};
  forAll({kParameters, deltas, kProbabilities}, [](const std::vector<float>& a) {
    expectBounded(numlib::noncentralStudentQuantileCounted(a[0], a[1], a[2]), kEvaluationBound,
                  "noncentralStudentQuantile", a);
  });
  const std::vector<float> shapes = {-1.0f, 0.0f, 1e-30f, 0.5f, 3.0f, 1e38f, kNaN};
  forAll({shapes, shapes, shapes, kProbabilities}, [](const std::vector<float>& a) {
    expectBounded(numlib::noncentralSnedecorQuantileCounted(a[0], a[1], a[2], a[3]), kEvaluationBound,
                  "noncentralSnedecorQuantile", a);
  });
}

// The inputs on which the searches as first described would never end. Each now ends with
// a value (checked against the library's own distribution function: the value lies below
// the root, and a little further up the function has reached the level) or with NaN where
// no value exists.
TEST(EveryCallEnds, SearchesThatWouldNotEnd) {
  struct Case {
    const char* what;
    numlib::Counted<float> result;
    double (*cdf)(float, const float*);
    float params[3];
    float A;
    float step;  // how far above the value the function has reached A
  };
  auto chi2 = [](float x, const float* p) { return numlib::gammaCdf(x, p[0] / 2.0f, 0.5f); };
  auto student = [](float t, const float* p) { return numlib::studentCdf(t, p[0]); };
  auto snedecor = [](float y, const float* p) { return numlib::snedecorCdf(y, p[0], p[1]); };
  auto ncx2 = [](float y, const float* p) { return numlib::noncentralChiSquareCdf(y, p[0], p[1]); };
  auto ncf = [](float y, const float* p) { return numlib::noncentralSnedecorCdf(y, p[0], p[1], p[2]); };
  auto nct = [](float t, const float* p) { return numlib::noncentralStudentCdf(t, p[0], p[1]); };
  const Case cases[] = {
      {"chi-square, Wilson-Hilferty value below 0",
       numlib::chiSquareQuantileCounted(1, 0.01f),
       chi2,
       {1},
       0.01f,
       1e-5f},
      {"chi-square, Wilson-Hilferty value 0 or below, Nu = 0.5",
       numlib::chiSquareQuantileCounted(0.5f, 0.1f),
       chi2,
       {0.5f},
       0.1f,
       1e-5f},
      {"chi-square, stall at a large fractile",
       numlib::chiSquareQuantileCounted(200, 0.5f),
       chi2,
       {200},
       0.5f,
       1e-5f},
      {"Student just above 0.5", numlib::studentQuantileCounted(3, 0.50000006f), student, {3}, 0.50000006f, 1e-5f},
      {"Student, fractile above 128", numlib::studentQuantileCounted(1, 0.999f), student, {1}, 0.999f, 1e-4f},
      {"Snedecor below F(0.01)", numlib::snedecorQuantileCounted(1, 10, 0.05f), snedecor, {1, 10}, 0.05f, 1e-4f},
      {"Snedecor, fractile above 2048", numlib::snedecorQuantileCounted(1, 1, 0.99f), snedecor, {1, 1}, 0.99f, 1e-3f},
      {"noncentral chi-square below F(0.001)",
       numlib::noncentralChiSquareQuantileCounted(1, 1, 0.0005f),
       ncx2,
       {1, 1},
       0.0005f,
       1e-4f},
      {"noncentral chi-square, fractile above 2048",
       numlib::noncentralChiSquareQuantileCounted(2, 3000, 0.5f),
       ncx2,
       {2, 3000},
       0.5f,
       1e-3f},
      {"noncentral Snedecor below F(0.001)",
       numlib::noncentralSnedecorQuantileCounted(1, 5, 1, 0.001f),
       ncf,
       {1, 5, 1},
       0.001f,
       1e-4f},
      {"noncentral Student, NU = 1 (no mean)",
       numlib::noncentralStudentQuantileCounted(1, 1, 0.3f),
       nct,
       {1, 1},
       0.3f,
       1e-4f},
      {"noncentral Student, NU = 0.3",
       numlib::noncentralStudentQuantileCounted(0.3f, -2, 0.7f),
       nct,
       {0.3f, -2},
       0.7f,
       1e-4f},
      {"noncentral Student, NU = 1.5, delta = 0",
       numlib::noncentralStudentQuantileCounted(1.5f, 0, 0.2f),
       nct,
       {1.5f, 0},
       0.2f,
       1e-4f},
      {"noncentral Student, NU = 1.5, delta < 0",
       numlib::noncentralStudentQuantileCounted(1.5f, -1, 0.8f),
       nct,
       {1.5f, -1},
       0.8f,
       1e-4f},
      {"noncentral Student, far left tail",
       numlib::noncentralStudentQuantileCounted(3, 5, 1e-7f),
       nct,
       {3, 5},
       1e-7f,
       1e-4f},
      {"noncentral Student, fractile more than ten spreads below the mean",
       numlib::noncentralStudentQuantileCounted(2.5f, 1, 1e-6f),
       nct,
       {2.5f, 1},
       1e-6f,
       1e-4f},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(std::isnan(c.result.value)) << c.what;
    EXPECT_LE(c.result.work, kEvaluationBound) << c.what;
    EXPECT_LE(c.cdf(c.result.value, c.params), c.A) << c.what;
    const float above = std::fmax(c.result.value + c.step, std::nextafter(std::nextafter(c.result.value, kInf), kInf));
    EXPECT_GE(c.cdf(above, c.params), c.A) << c.what;
  }
}

TEST(EveryCallEnds, NoValueWhereNoneExists) {
  EXPECT_TRUE(std::isnan(numlib::normalQuantile(0.0f)));
  EXPECT_TRUE(std::isnan(numlib::normalQuantile(1e-20f)));  // below Φ(−8)
  EXPECT_TRUE(std::isnan(numlib::betaQuantile(2, 3, -0.1f)));
  EXPECT_TRUE(std::isnan(numlib::betaQuantile(2, 3, 1.1f)));
  EXPECT_TRUE(std::isnan(numlib::studentQuantile(-1, 0.9f)));
  EXPECT_TRUE(std::isnan(numlib::chiSquareQuantile(3, 1.0f)));
}

}  // namespace
