// The typed entry points hand each parameter to the operation in its own place: a struct's
// members swapped, or an operation's argument order changed, shows here as a different value.

#include <gtest/gtest.h>

#include "numlib/models.h"

namespace numlib {
namespace {

TEST(TypedModels, EachParameterReachesItsPlace) {
  // Shapes, scales and counts chosen so that exchanging any two gives another value.
  EXPECT_EQ(cdf((model::Binomial<float>{.n = 10, .p = 0.3f}), 3.0f), binomialCdf(3.0f, 10.0f, 0.3f));
  float r = 4.2f, n = 10.5f, K = 20.7f;
  const double floored = hypergeometricCdf(r, n, 50.0f, K);
  const model::Hypergeometric<float> counts{.n = 10.5f, .N = 50, .K = 20.7f};
  EXPECT_EQ(cdf(counts, 4.2f), floored);
  EXPECT_EQ(cdf((model::Gamma<float>{.r = 3, .L = 0.5f}), 4.0f), gammaCdf(4.0f, 3.0f, 0.5f));
  EXPECT_EQ(cdf((model::Weibull<float>{.w = 1.5f, .beta = 2.0f}), 1.0), weibullCdf(1.0, 1.5, 2.0));
  EXPECT_EQ(density((model::Weibull<float>{.w = 1.5f, .beta = 2.0f}), 1.0f), weibullDensity(1.0f, 1.5, 2.0));
  EXPECT_NE(density((model::Weibull<float>{.w = 1.5f, .beta = 2.0f}), 1.0f), weibullDensity(1.0f, 2.0, 1.5));
  EXPECT_EQ(cdf((model::Pareto<float>{.theta = 1, .b = 3}), 2.0), paretoCdf(2.0, 1.0, 3.0));
  EXPECT_EQ(cdf((model::FisherSnedecor<float>{.n1 = 4, .n2 = 12}), 2.0f), snedecorCdf(2.0f, 4.0f, 12.0f));
  EXPECT_EQ(quantile((model::FisherSnedecor<float>{.n1 = 4, .n2 = 12}), 0.9f), snedecorQuantile(4.0f, 12.0f, 0.9f));
  EXPECT_EQ(quantile((model::Beta<float>{.a = 2, .b = 5}), 0.3f), betaQuantile(2.0f, 5.0f, 0.3f));
  EXPECT_EQ(cdf((model::NoncentralSnedecor<float>{.n1 = 4, .n2 = 12, .theta = 3}), 2.0f),
            noncentralSnedecorCdf(2.0f, 4.0f, 12.0f, 3.0f));
  EXPECT_EQ(quantile((model::NoncentralStudent<float>{.nu = 10, .delta = 1}), 0.9f),
            noncentralStudentQuantile(10.0f, 1.0f, 0.9f));
}

}  // namespace
}  // namespace numlib
