// The calculator's searches next to their Boost.Math peers (calculator_searches.h).
//
// Ours: each search as its section calls it, from the normal fractile of A and the
// section's start estimate. The peers:
//   binomial n        find_minimum_number_of_trials(r, p, A) = ibetac_invb(r + 1, p, A) + r,
//                     the n with Fb(r/n,p) = A;
//   binomial r, hypergeometric r, Poisson r
//                     the distribution's quantile (integer_round_outwards, the default);
//   Poisson m         gamma_q_inv(r + 1, A), as Fpo(r/m) = Q(r + 1, m) (the section takes
//                     m from the chi-square quantile, as this inverse in the argument does);
//   gamma shape r     gamma_p_inva(L·x, A), as Fg(x/r,L) = P(r, L·x);
//   chi-square Nu     2·gamma_p_inva(x/2, A), as F(x/Nu) = P(Nu/2, x/2);
//   hypergeometric K, n and N
//                     bracket_and_solve_root over the whole values of the parameter, from
//                     the section's own start, until the bracket holds one step;
//   Student Nu        bracket_and_solve_root from the section's estimate over Boost's
//                     distribution function in Nu;
//   Fisher N1         every root in the searched range, as the section finds them: F turns
//                     at most once there (a dip for y > 1, a bump for y < 1), so
//                     brent_find_minima over ln N1 finds the turn and toms748_solve each root
//                     on either side of it.
// The root finders stop at the width the section's answer has: 0.002, or the spacing of
// floats where that is coarser.

#include "calculator_searches.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "bench_case.h"
#include "numlib/noise_bounds.h"
#include "numlib/numlib.h"
#include "solvers/chi_square_nu_search.h"
#include "solvers/discrete_starts.h"
#include "solvers/fisher_n1_search.h"
#include "solvers/gamma_shape_search.h"
#include "solvers/student_nu_search.h"
#include "solvers/whole_number_search.h"

#ifdef KAV_HAVE_BOOST_MATH
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#endif

namespace bench {

namespace {

using numlib::Trend;
using solvers::WholeSearchLimits;

// The inputs of a case, read inside the timed loop.
struct Inputs {
  const char* name;
  volatile float A;
  volatile float a;
  volatile float b;
  volatile float c;
};

// Binomial n: a = r, b = p.
Inputs binomialN[] = {
    {"binomialNSearch/r=3,p=0.3,A=0.5", 0.5f, 3.0f, 0.3f, 0.0f},
    {"binomialNSearch/r=5000,p=0.001,A=0.5", 0.5f, 5000.0f, 0.001f, 0.0f},
    {"binomialNSearch/r=2e6,p=0.4,A=0.1", 0.1f, 2e6f, 0.4f, 0.0f},
};
// Binomial r: a = n, b = p.
Inputs binomialR[] = {
    {"binomialRSearch/n=10,p=0.3,A=0.5", 0.5f, 10.0f, 0.3f, 0.0f},
    {"binomialRSearch/n=3e6,p=0.1,A=0.3", 0.3f, 3e6f, 0.1f, 0.0f},
    {"binomialRSearch/n=1e7,p=0.3,A=0.9", 0.9f, 1e7f, 0.3f, 0.0f},
};
// Hypergeometric K: a = N, b = n, c = r.
Inputs hypergeometricK[] = {
    {"hypergeometricKSearch/N=50,n=10,r=2,A=0.5", 0.5f, 50.0f, 10.0f, 2.0f},
    {"hypergeometricKSearch/N=5e6,n=2000,r=400,A=0.5", 0.5f, 5e6f, 2000.0f, 400.0f},
    {"hypergeometricKSearch/N=1e7,n=1e6,r=3e5,A=0.9", 0.9f, 1e7f, 1e6f, 3e5f},
};
// Hypergeometric n: a = N, b = K, c = r.
Inputs hypergeometricSample[] = {
    {"hypergeometricSampleSearch/N=50,K=8,r=2,A=0.5", 0.5f, 50.0f, 8.0f, 2.0f},
    {"hypergeometricSampleSearch/N=1e7,K=1e6,r=1000,A=0.9", 0.9f, 1e7f, 1e6f, 1000.0f},
    {"hypergeometricSampleSearch/N=1e7,K=3e6,r=3e5,A=0.5", 0.5f, 1e7f, 3e6f, 3e5f},
};
// Hypergeometric N: a = n, b = K, c = r.
Inputs hypergeometricN[] = {
    {"hypergeometricNSearch/n=10,K=8,r=2,A=0.5", 0.5f, 10.0f, 8.0f, 2.0f},
    {"hypergeometricNSearch/n=2000,K=1e6,r=400,A=0.5", 0.5f, 2000.0f, 1e6f, 400.0f},
    {"hypergeometricNSearch/n=1e6,K=3e6,r=3e5,A=0.5", 0.5f, 1e6f, 3e6f, 3e5f},
    {"hypergeometricNSearch/n=10,K=5,r=0,A=0.5 (from 16777215)", 0.5f, 10.0f, 5.0f, 0.0f},
};
// Hypergeometric r: a = n, b = N, c = K.
Inputs hypergeometricR[] = {
    {"hypergeometricRSearch/n=10,N=50,K=8,A=0.5", 0.5f, 10.0f, 50.0f, 8.0f},
    {"hypergeometricRSearch/n=2000,N=5e6,K=1e6,A=0.5", 0.5f, 2000.0f, 5e6f, 1e6f},
    {"hypergeometricRSearch/n=2e6,N=1e7,K=4e6,A=0.9", 0.9f, 2e6f, 1e7f, 4e6f},
};
// Poisson r: a = m.
Inputs poissonR[] = {
    {"poissonRSearch/m=3,A=0.5", 0.5f, 3.0f, 0.0f, 0.0f},
    {"poissonRSearch/m=5e6,A=0.5", 0.5f, 5e6f, 0.0f, 0.0f},
};
// Poisson m: a = r.
Inputs poissonM[] = {
    {"poissonMSearch/r=3,A=0.5", 0.5f, 3.0f, 0.0f, 0.0f},
    {"poissonMSearch/r=5e6,A=0.5", 0.5f, 5e6f, 0.0f, 0.0f},
};
// Gamma shape: a = x, b = L.
Inputs gammaShape[] = {
    {"gammaShapeSearch/x=10,L=0.5,A=0.5", 0.5f, 10.0f, 0.5f, 0.0f},
    {"gammaShapeSearch/x=0.1,L=1,A=0.999", 0.999f, 0.1f, 1.0f, 0.0f},
    {"gammaShapeSearch/x=1e6,L=1,A=0.5", 0.5f, 1e6f, 1.0f, 0.0f},
    {"gammaShapeSearch/x=0.001,L=1,A=0.9999", 0.9999f, 0.001f, 1.0f, 0.0f},
    {"gammaShapeSearch/x=100,L=1,A=1e-6", 1e-6f, 100.0f, 1.0f, 0.0f},
};
// Chi-square Nu: a = x.
Inputs chiSquareNu[] = {
    {"chiSquareNuSearch/x=10,A=0.5", 0.5f, 10.0f, 0.0f, 0.0f},
    {"chiSquareNuSearch/x=0.1,A=0.99", 0.99f, 0.1f, 0.0f, 0.0f},
    {"chiSquareNuSearch/x=1e6,A=0.5", 0.5f, 1e6f, 0.0f, 0.0f},
    {"chiSquareNuSearch/x=0.01,A=0.999", 0.999f, 0.01f, 0.0f, 0.0f},
    {"chiSquareNuSearch/x=100,A=1e-6", 1e-6f, 100.0f, 0.0f, 0.0f},
};
// Student Nu: a = t.
Inputs studentNu[] = {
    {"studentNuSearch/t=2,A=0.95", 0.95f, 2.0f, 0.0f, 0.0f},
    {"studentNuSearch/t=-3,A=0.01", 0.01f, -3.0f, 0.0f, 0.0f},
    {"studentNuSearch/t=2,A=0.977", 0.977f, 2.0f, 0.0f, 0.0f},
    {"studentNuSearch/t=10,A=0.99", 0.99f, 10.0f, 0.0f, 0.0f},
    {"studentNuSearch/t=0.1,A=0.53", 0.53f, 0.1f, 0.0f, 0.0f},
};
// Fisher N1: a = y, b = α.
Inputs fisherN1[] = {
    {"fisherN1Search/y=2,alpha=1,A=0.95", 0.95f, 2.0f, 1.0f, 0.0f},
    {"fisherN1Search/y=2,alpha=10,A=0.9 (two roots)", 0.9f, 2.0f, 10.0f, 0.0f},
    {"fisherN1Search/y=2,alpha=3,A=0.8 (past a dip)", 0.8f, 2.0f, 3.0f, 0.0f},
    {"fisherN1Search/y=0.5,alpha=0.2,A=0.1", 0.1f, 0.5f, 0.2f, 0.0f},
    {"fisherN1Search/y=2,alpha=1,A=0.3 (no root)", 0.3f, 2.0f, 1.0f, 0.0f},
    {"fisherN1Search/y=1.5,alpha=2,A=0.7", 0.7f, 1.5f, 2.0f, 0.0f},
    {"fisherN1Search/y=10,alpha=0.5,A=0.99", 0.99f, 10.0f, 0.5f, 0.0f},
    {"fisherN1Search/y=0.2,alpha=5,A=0.05", 0.05f, 0.2f, 5.0f, 0.0f},
    {"fisherN1Search/y=3,alpha=1,A=0.9", 0.9f, 3.0f, 1.0f, 0.0f},
};

// Registers fn for every case, under the case's name after `prefix`.
template <class Fn, std::size_t N>
void addEach(const std::string& prefix, Inputs (&cases)[N], Fn fn) {
  for (Inputs& c : cases) addCase(prefix + c.name, [&c, fn] { return fn(c); });
}

// The noise bound the discrete sections hand to their searches.
constexpr double kNoise = numlib::kCountNoise;

// A whole-number search of a section: the first value past A.
float whole(const solvers::WholeSearchResult& r) { return r.value; }

// The hypergeometric sections' distribution function with the searched count in `searched`.
double fh(float r, float n, float N, float K) { return numlib::hypergeometricCdf(r, n, N, K); }

void registerOurs() {
  addEach("", binomialN, [](const Inputs& c) {
    const float A = c.A, r = c.a, p = c.b;
    const float z = numlib::normalQuantile(A);
    return whole(solvers::wholeNumberSearch([&](float n) { return numlib::binomialCdf(r, n, p); }, A, Trend::Falling,
                                            solvers::binomialSampleSizeStart(z, r, p), {}, numlib::kCountNoise));
  });
  addEach("", binomialR, [](const Inputs& c) {
    const float A = c.A, n = c.a, p = c.b;
    const float z = numlib::normalQuantile(A);
    return whole(solvers::wholeNumberSearch([&](float r) { return numlib::binomialCdf(r, n, p); }, A, Trend::Rising,
                                            solvers::binomialSuccessesStart(z, n, p), {}, numlib::kCountNoise));
  });
  addEach("", hypergeometricK, [](const Inputs& c) {
    const float A = c.A, N = c.a, n = c.b, r = c.c;
    const float z = numlib::normalQuantile(A);
    const float start = solvers::hypergeometricSuccessesStart(N, solvers::hypergeometricFraction(z, r, n));
    return whole(
        solvers::wholeNumberSearch([&](float K) { return fh(r, n, N, K); }, A, Trend::Falling, start, {}, kNoise));
  });
  addEach("", hypergeometricSample, [](const Inputs& c) {
    const float A = c.A, N = c.a, K = c.b, r = c.c;
    const float z = numlib::normalQuantile(A);
    const float start = solvers::hypergeometricSampleSizeStart(z, r, N, K);
    return whole(
        solvers::wholeNumberSearch([&](float n) { return fh(r, n, N, K); }, A, Trend::Falling, start, {}, kNoise));
  });
  addEach("", hypergeometricN, [](const Inputs& c) {
    const float A = c.A, n = c.a, K = c.b, r = c.c;
    const float z = numlib::normalQuantile(A);
    const float start = solvers::hypergeometricPopulationStart(K, solvers::hypergeometricFraction(z, r, n), n);
    const WholeSearchLimits limits{std::numeric_limits<float>::denorm_min(), solvers::kLargestExactWhole - 1.0f};
    return whole(
        solvers::wholeNumberSearch([&](float N) { return fh(r, n, N, K); }, A, Trend::Rising, start, limits, kNoise));
  });
  addEach("", hypergeometricR, [](const Inputs& c) {
    const float A = c.A, n = c.a, N = c.b, K = c.c;
    const float z = numlib::normalQuantile(A);
    const float start = solvers::hypergeometricSuccessesInSampleStart(z, n, N, K);
    return whole(
        solvers::wholeNumberSearch([&](float r) { return fh(r, n, N, K); }, A, Trend::Rising, start, {}, kNoise));
  });
  addEach("", poissonR, [](const Inputs& c) {
    const float A = c.A, m = c.a;
    const float z = numlib::normalQuantile(A);
    return whole(solvers::wholeNumberSearch([&](float r) { return numlib::poissonCdf(r, m); }, A, Trend::Rising,
                                            solvers::poissonCountStart(z, m), {}, numlib::kCountNoise));
  });
  addEach("", poissonM, [](const Inputs& c) {
    const float A = c.A, r = c.a;
    const float nu = static_cast<float>(2.0 * r + 2.0);
    return numlib::chiSquareUpperQuantile(nu, A) / 2.0f;
  });
  addEach("", gammaShape, [](const Inputs& c) { return solvers::findGammaShape(c.A, c.a, c.b).r(); });
  addEach("", chiSquareNu, [](const Inputs& c) { return solvers::searchChiSquareNu(c.A, c.a).value().value_or(0.0f); });
  addEach("", studentNu, [](const Inputs& c) { return solvers::searchStudentNu(c.A, c.a).value().value_or(0.0f); });
  addEach("", fisherN1, [](const Inputs& c) {
    const solvers::FisherN1Result r = solvers::searchFisherN1(c.A, c.a, c.b);
    return r.roots.empty() ? 0.0f : r.roots.back().answer();
  });
}

#ifdef KAV_HAVE_BOOST_MATH
namespace bm = boost::math;

// Ends a root finder once the bracket is `width` wide, or as wide as the spacing of floats
// where that is coarser.
struct WidthTolerance {
  double width;
  bool operator()(double a, double b) const {
    return std::fabs(b - a) <= std::fmax(width, std::ldexp(std::fmax(std::fabs(a), std::fabs(b)), -23));
  }
};

constexpr double kParameterWidth = 0.002;

double midpoint(const std::pair<double, double>& bracket) { return (bracket.first + bracket.second) / 2.0; }

// The root of f over (0, ∞) from `guess`, growing or shrinking by factors of 2.
template <class F>
double bracketedRoot(F f, double guess, bool rising, double width) {
  boost::uintmax_t iterations = 200;
  return midpoint(
      bm::tools::bracket_and_solve_root(f, std::fmax(guess, 1.0), 2.0, rising, WidthTolerance{width}, iterations));
}

// Boost's hypergeometric distribution function for any whole counts: 0 below the support,
// 1 above it, as ours.
double boostHypergeometricCdf(double r, double n, double N, double K) {
  if (!(N > 0.0 && n > 0.0 && K > 0.0)) return 1.0;
  if (n > N || K > N) return r >= std::fmin(n, K) ? 1.0 : 0.0;
  const double lo = std::fmax(0.0, n + K - N);
  if (r < lo) return 0.0;
  if (r >= std::fmin(n, K)) return 1.0;
  const bm::hypergeometric_distribution<double> d(static_cast<unsigned>(K), static_cast<unsigned>(n),
                                                  static_cast<unsigned>(N));
  return bm::cdf(d, static_cast<unsigned>(r));
}

// A whole-number parameter by the root finder over its whole values, from the start the
// section uses, until the bracket holds one step.
template <class Cdf>
double wholeRoot(Cdf cdf, float A, double start, bool rising) {
  // Within the counts the sections search, as they do.
  auto f = [&](double v) { return cdf(std::floor(std::fmin(v, solvers::kLargestExactWhole - 1.0))) - A; };
  return std::floor(bracketedRoot(f, start, rising, 1.0));
}

void registerPeers() {
  // The range the section searches.
  static const double kFisherRangeStart = solvers::fisherN1RangeStart();
  static const double kFisherRangeEnd = solvers::fisherN1RangeEnd();
  addEach("boost/", binomialN, [](const Inputs& c) {
    return bm::binomial_distribution<double>::find_minimum_number_of_trials(c.a, c.b, c.A);
  });
  addEach("boost/", binomialR,
          [](const Inputs& c) { return bm::quantile(bm::binomial_distribution<double>(c.a, c.b), c.A); });
  addEach("boost/", hypergeometricK, [](const Inputs& c) {
    const float A = c.A, N = c.a, n = c.b, r = c.c;
    const float start =
        solvers::hypergeometricSuccessesStart(N, solvers::hypergeometricFraction(numlib::normalQuantile(A), r, n));
    return wholeRoot([&](double K) { return boostHypergeometricCdf(r, n, N, K); }, A, start, false);
  });
  addEach("boost/", hypergeometricSample, [](const Inputs& c) {
    const float A = c.A, N = c.a, K = c.b, r = c.c;
    const float start = solvers::hypergeometricSampleSizeStart(numlib::normalQuantile(A), r, N, K);
    return wholeRoot([&](double n) { return boostHypergeometricCdf(r, n, N, K); }, A, start, false);
  });
  addEach("boost/", hypergeometricN, [](const Inputs& c) {
    const float A = c.A, n = c.a, K = c.b, r = c.c;
    const float start =
        solvers::hypergeometricPopulationStart(K, solvers::hypergeometricFraction(numlib::normalQuantile(A), r, n), n);
    return wholeRoot([&](double N) { return boostHypergeometricCdf(r, n, N, K); }, A, start, true);
  });
  addEach("boost/", hypergeometricR, [](const Inputs& c) {
    const float A = c.A, n = c.a, N = c.b, K = c.c;
    const bm::hypergeometric_distribution<double> d(static_cast<unsigned>(K), static_cast<unsigned>(n),
                                                    static_cast<unsigned>(N));
    return bm::quantile(d, A);
  });
  addEach("boost/", poissonR, [](const Inputs& c) { return bm::quantile(bm::poisson_distribution<double>(c.a), c.A); });
  addEach("boost/", poissonM,
          [](const Inputs& c) { return bm::gamma_q_inv(static_cast<double>(c.a) + 1.0, static_cast<double>(c.A)); });
  addEach("boost/", gammaShape, [](const Inputs& c) {
    return bm::gamma_p_inva(static_cast<double>(c.b) * static_cast<double>(c.a), static_cast<double>(c.A));
  });
  addEach("boost/", chiSquareNu, [](const Inputs& c) {
    return 2.0 * bm::gamma_p_inva(static_cast<double>(c.a) / 2.0, static_cast<double>(c.A));
  });
  addEach("boost/", studentNu, [](const Inputs& c) {
    const double A = c.A, t = c.a;
    // The section's estimate of Nu from the normal fractile of A.
    const double z = bm::quantile(bm::normal_distribution<double>(), A);
    const double b = z * z + 1.0;
    const double guess = 0.25 / (b - std::sqrt(b * b - 1.0 + z * z / (t * t)));
    auto f = [&](double nu) { return bm::cdf(bm::students_t_distribution<double>(nu), t) - A; };
    return bracketedRoot(f, guess, t > 0.0, kParameterWidth);
  });
  addEach("boost/", fisherN1, [](const Inputs& c) {
    const double A = c.A, y = c.a, alpha = c.b;
    auto f = [&](double N1) { return bm::cdf(bm::fisher_f_distribution<double>(N1, alpha * N1), y) - A; };
    // The turn: the lowest value of F for y > 1, the highest for y < 1.
    const double sign = y > 1.0 ? 1.0 : -1.0;
    auto g = [&](double s) { return sign * f(std::exp(s)); };
    boost::uintmax_t iterations = 200;
    const double turn = std::exp(
        bm::tools::brent_find_minima(g, std::log(kFisherRangeStart), std::log(kFisherRangeEnd), 24, iterations).first);
    // The largest root, of the piece on either side of the turn that holds one.
    double last = 0.0;
    for (const auto& [lo, hi] : {std::pair{kFisherRangeStart, turn}, std::pair{turn, kFisherRangeEnd}}) {
      const double flo = f(lo), fhi = f(hi);
      if (!((flo < 0.0) != (fhi < 0.0)) || hi <= lo) continue;
      iterations = 200;
      last = midpoint(bm::tools::toms748_solve(f, lo, hi, flo, fhi, WidthTolerance{kParameterWidth}, iterations));
    }
    return last;
  });
}
#endif

}  // namespace

void registerCalculatorSearches() {
  registerOurs();
#ifdef KAV_HAVE_BOOST_MATH
  registerPeers();
#endif
}

}  // namespace bench
