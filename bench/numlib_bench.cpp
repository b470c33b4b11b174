// Benchmarks of the numerical library on typical and on hard inputs, side by side with the
// matching Boost.Math functions where Boost is present (KAV_HAVE_BOOST_MATH), of a
// search of the calculator over a plain and over a prepared distribution function, and of
// every other search of the calculator next to its Boost.Math peer (calculator_searches.h).
//
// Every input is read from a volatile variable inside the timed loop, and the value of
// each benchmark is computed once before timing and shown as its label, so that the
// compiler can neither fold the call away nor hoist it out of the loop.
//
// numlib_bench --ratios runs every case 5 times (unless --benchmark_repetitions says
// otherwise) and ends with the table of ours over Boost.Math per case (ratio_table.h).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_case.h"
#include "calculator_searches.h"
#include "ratio_table.h"

#include "numlib/numlib.h"

#ifdef KAV_HAVE_BOOST_MATH
#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_f.hpp>
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#endif

namespace {

// Inputs. Each benchmark reads the ones it needs inside its loop.
volatile float v0_3 = 0.3f, v0_5 = 0.5f, v0_95 = 0.95f, v0_975 = 0.975f, v1 = 1.0f, v1_96 = 1.96f, v2 = 2.0f, v3 = 3.0f,
               v4 = 4.0f, v5 = 5.0f, v8 = 8.0f, v10 = 10.0f, v12_5 = 12.5f, v50 = 50.0f;
// These are whole numbers below 2^24, so a float holds them exactly and the casts to unsigned on
// the Boost side lose nothing.
volatile float vHalfMillion = 500000.0f, vMillion = 1e6f, vBinomialR = 499500.0f, vHyperR = 249000.0f;
// The noncentral points sit where the distribution has its mass: 1010 = 10 + 1000 is the mean of
// the chi-square with 10 degrees and Θ = 1000, and 26 = (4 + 100)/4 is the scale of the Snedecor
// with N1 = 4 and Θ = 100.
volatile float vTheta = 1000.0f, vNearMean = 1010.0f, vNcfY = 26.0f, vNcfN2 = 20.0f, vNcfTheta = 100.0f;
// Θ = 1000 for the noncentral Snedecor and, as δ²/2 = 500, for the noncentral Student.
volatile float vNcfHardY = 270.0f, vNctHardT = 35.0f, vNctHardDelta = 31.622776f;
// Far tails: beta arguments whose complement is below 2^−8, fractiles of 1E9 and beyond the
// largest float.
volatile float v0_1 = 0.1f, v0_05 = 0.05f, v0_99 = 0.99f, v0_999 = 0.999f, v1e6 = 1e6f, v1e_6 = 1e-6f;
// Lower tails whose term at the Poisson mode is below 1E−12, and a beta fractile of a small
// tail above x = 0.5 with shapes that are not half-whole.
volatile float v20 = 20.0f, v25 = 25.0f, v40 = 40.0f, v100 = 100.0f, v0_02 = 0.02f;
// The mean of this beta is 83.87/(83.87 + 5.80), about 0.935, so a level of 5.6E-6 lies deep in
// the lower tail although its fractile is still above 0.5.
volatile float vBetaA = 83.86724f, vBetaB = 5.795665f, vBetaLevel = 5.62429e-6f;
// Counts in the millions: binomial with n = 5E6 at its mode, hypergeometric with a
// population of 5E6.
volatile float vFiveMillion = 5e6f, vBinomialR5 = 2499000.0f, vTwoMillion = 2e6f, vHyperR2 = 799000.0f;
// Degrees of freedom beyond the shapes of 2^14 (the walk of positions from 0.001 in steps of 10).
volatile float v3e4 = 3e4f, v1e5 = 1e5f;

// The name is more than a label: RatioReporter pairs a case with its peer by looking up "boost/" +
// name, and finds the goal from "Quantile" or "Search" in it. Renaming a case on one side only
// drops its row from the table without a message.
template <class Fn>
void add(const char* name, Fn fn) {
  bench::addCase(name, fn);
}

// The lambdas capture nothing and read the volatile inputs in their bodies, so the reads are
// repeated on each call. Numbers in a name follow the argument order of the numlib function, which
// often differs from the order Boost takes.
void registerLibrary() {
  add("logGamma/12.5", [] { return numlib::logGamma(v12_5); });
  add("incompleteBeta/0.3,2,3", [] { return numlib::incompleteBeta(v0_3, v2, v3); });
  add("binomialCdf/3,10,0.3", [] { return numlib::binomialCdf(v3, v10, v0_3); });
  // The mean is 500000 and the standard deviation √(1E6·0.25) = 500, so r lies one deviation below
  // the mean, where a great many terms of the sum matter.
  add("binomialCdf/hard:499500,1e6,0.5", [] { return numlib::binomialCdf(vBinomialR, vMillion, v0_5); });
  add("normalCdf/1.96", [] { return numlib::normalCdf(v1_96); });
  add("normalQuantile/0.975", [] { return numlib::normalQuantile(v0_975); });
  add("gammaCdf/10,5,0.5", [] { return numlib::gammaCdf(v10, v5, v0_5); });
  add("chiSquareQuantile/10,0.95",
      [] { return numlib::chiSquareQuantile(v10, v0_95); });
  // r, n and K are copied into plain local floats on each call, so whatever the callee does with
  // its arguments cannot change the shared inputs.
  add("hypergeometricCdf/2,10,50,8", [] {
    float r = v2, n = v10, K = v8;
    return numlib::hypergeometricCdf(r, n, v50, K);
  });
  // The mean is 5E5·5E5/1E6 = 250000 and the standard deviation about 250, so r = 249000 is four
  // deviations down, in the lower tail. One variable serves as both sample and successes.
  add("hypergeometricCdf/hard:249000,5e5,1e6,5e5", [] {
    float r = vHyperR, n = vHalfMillion, K = vHalfMillion;
    return numlib::hypergeometricCdf(r, n, vMillion, K);
  });
  add("binomialCdf/hard:2499000,5e6,0.5", [] { return numlib::binomialCdf(vBinomialR5, vFiveMillion, v0_5); });
  // Here the mean is 2E6·2E6/5E6 = 800000 and the standard deviation about 537, which puts r =
  // 799000 nearly two deviations below the mean.
  add("hypergeometricCdf/hard:799000,2e6,5e6,2e6", [] {
    float r = vHyperR2, n = vTwoMillion, K = vTwoMillion;
    return numlib::hypergeometricCdf(r, n, vFiveMillion, K);
  });
  add("studentCdf/2,5", [] { return numlib::studentCdf(v2, v5); });
  add("studentQuantile/5,0.95", [] { return numlib::studentQuantile(v5, v0_95); });
  add("snedecorCdf/2,5,10", [] { return numlib::snedecorCdf(v2, v5, v10); });
  add("snedecorQuantile/5,10,0.95", [] { return numlib::snedecorQuantile(v5, v10, v0_95); });
  // With one degree of freedom the beta argument 1/(1 + t²) is about 1E-12 at t = 1E6, and the
  // upper tail is about 1/(π·1E6) = 3.2E-7.
  add("studentCdf/tail:1e6,1", [] { return numlib::studentCdf(v1e6, v1); });
  add("snedecorCdf/tail:1e6,1,0.1", [] { return numlib::snedecorCdf(v1e6, v1, v0_1); });
  // One degree of freedom is the Cauchy distribution, whose fractile is tan(π·(0.999 − 0.5)),
  // about 318.
  add("studentQuantile/tail:1,0.999", [] { return numlib::studentQuantile(v1, v0_999); });
  // With 0.1 degrees the tail falls only as |t|^−0.1, so a level of 0.05 is reached near t =
  // −1.6E9.
  add("studentQuantile/tail:0.1,0.05", [] { return numlib::studentQuantile(v0_1, v0_05); });
  // The tail falls as t^−0.000001 here, so the fractile is of the order of 50 to the power of a
  // million, which no float or double holds. No Boost case bears this name, so the ratio table has
  // no row for it.
  add("studentQuantile/none:1e-6,0.99", [] { return numlib::studentQuantile(v1e_6, v0_99); });
  // A Snedecor with N1 = 1 is the square of a Student with N2 degrees, so this fractile is the
  // square of the Student's at 0.975: about 3E24, huge but still within a float.
  add("snedecorQuantile/tail:1,0.1,0.95", [] { return numlib::snedecorQuantile(v1, v0_1, v0_95); });
  add("betaQuantile/2,3,0.5", [] { return numlib::betaQuantile(v2, v3, v0_5); });
  add("noncentralChiSquareCdf/10,5,4", [] { return numlib::noncentralChiSquareCdf(v10, v5, v4); });
  add("noncentralChiSquareCdf/hard:1010,10,1000",
      [] { return numlib::noncentralChiSquareCdf(vNearMean, v10, vTheta); });
  add("noncentralSnedecorCdf/2,5,10,4", [] { return numlib::noncentralSnedecorCdf(v2, v5, v10, v4); });
  add("noncentralSnedecorCdf/hard:26,4,20,100",
      [] { return numlib::noncentralSnedecorCdf(vNcfY, v4, vNcfN2, vNcfTheta); });
  add("noncentralStudentCdf/1,10,1", [] { return numlib::noncentralStudentCdf(v1, v10, v1); });
  add("noncentralChiSquareQuantile/5,4,0.5", [] { return numlib::noncentralChiSquareQuantile(v5, v4, v0_5); });
  add("noncentralChiSquareQuantile/hard:10,1000,0.5",
      [] { return numlib::noncentralChiSquareQuantile(v10, vTheta, v0_5); });
  // This case and the next two raise the degrees from 3E4 to 1E6 at the same Θ and level. The
  // median is close to the degrees, so a plain walk in steps of 10 would need about 3000, 10000
  // and 100000 positions; the three times together show whether the cost grows with the distance.
  add("noncentralChiSquareQuantile/large:3e4,4,0.5", [] { return numlib::noncentralChiSquareQuantile(v3e4, v4, v0_5); });
  add("noncentralChiSquareQuantile/large:1e5,4,0.5", [] { return numlib::noncentralChiSquareQuantile(v1e5, v4, v0_5); });
  add("noncentralChiSquareQuantile/large:1e6,4,0.5",
      [] { return numlib::noncentralChiSquareQuantile(vMillion, v4, v0_5); });
  add("noncentralSnedecorQuantile/2,10,1,0.95", [] { return numlib::noncentralSnedecorQuantile(v2, v10, v1, v0_95); });
  add("noncentralSnedecorQuantile/hard:4,20,100,0.5",
      [] { return numlib::noncentralSnedecorQuantile(v4, vNcfN2, vNcfTheta, v0_5); });
  add("noncentralStudentQuantile/10,1,0.5", [] { return numlib::noncentralStudentQuantile(v10, v1, v0_5); });
  add("noncentralSnedecorCdf/hard:270,4,20,1000",
      [] { return numlib::noncentralSnedecorCdf(vNcfHardY, v4, vNcfN2, vTheta); });
  add("noncentralSnedecorQuantile/hard:4,20,1000,0.5",
      [] { return numlib::noncentralSnedecorQuantile(v4, vNcfN2, vTheta, v0_5); });
  // The mean of this distribution is about 34.3, so t = 35 is in its middle, where the mixture has
  // its largest weights.
  add("noncentralStudentCdf/hard:35,10,31.62",
      [] { return numlib::noncentralStudentCdf(vNctHardT, v10, vNctHardDelta); });
  add("noncentralStudentQuantile/hard:10,31.62,0.5",
      [] { return numlib::noncentralStudentQuantile(v10, vNctHardDelta, v0_5); });
  // The mean is 5 + 40 = 45, so y = 5 is far down the lower tail. The Poisson weights peak at
  // index 20, where the central term has 5 + 2·20 = 45 degrees and is tiny; the lower indices
  // supply most of the sum.
  add("noncentralChiSquareCdf/lowerTail:5,5,40", [] { return numlib::noncentralChiSquareCdf(v5, v5, v40); });
  add("noncentralChiSquareCdf/lowerTail:20,10,100", [] { return numlib::noncentralChiSquareCdf(v20, v10, v100); });
  add("noncentralSnedecorCdf/lowerTail:0.02,2,25,10",
      [] { return numlib::noncentralSnedecorCdf(v0_02, v2, v25, v10); });
  add("betaQuantile/fractional:83.87,5.796,5.62e-6", [] { return numlib::betaQuantile(vBetaA, vBetaB, vBetaLevel); });
}

// The calculator's search for the binomial p (start 0, step 0.1, tolerance 1E−6, F
// falling), over the plain distribution function and over its prepared form.
numlib::SearchSettings binomialPSearch() {
  // Both search cases take these same settings, so a difference between their times comes from the
  // distribution function and not from the path of the search.
  numlib::SearchSettings s;
  s.start = 0.0f;
  s.step = 0.1f;
  s.tolerance = 1e-6f;
  // For fixed r below n, F goes from 1 at p = 0 down to 0 at p = 1. With r = 3 and n = 10 it is
  // 0.650 at p = 0.3 and 0.382 at p = 0.4, so the level 0.5 is crossed within that step, at about
  // p = 0.355.
  s.trend = numlib::Trend::Falling;
  return s;
}

// Both names contain "Search" and so get the goal of 3 times the peer, but only the prepared form
// has a peer in registerBoost; the plain one is there to be compared with the prepared one.
void registerSearches() {
  add("binomialPSearch/plain:3,10,0.5", [] {
    // The volatiles are read once per search and captured by value, so the evaluations inside the
    // search do not pay for reading them again.
    const float r = v3, n = v10;
    return numlib::stepHalvingSearch([r, n](float p) { return numlib::binomialCdf(r, n, p); }, v0_5, binomialPSearch())
        .position;
  });
  add("binomialPSearch/prepared:3,10,0.5", [] {
    // The preparation is done inside the case, so its cost is counted with the search it serves. F
    // outlives the search, which makes the capture by reference valid.
    const numlib::PreparedBinomialCdf F = numlib::prepareBinomialCdf(v3, v10);
    return numlib::stepHalvingSearch([&F](float p) { return numlib::evaluate(F, p).value; }, v0_5, binomialPSearch())
        .position;
  });
}

#ifdef KAV_HAVE_BOOST_MATH
// Boost computes in double on the same float inputs widened, so both sides are asked about the
// same numbers: 0.3f stays 0.300000012 rather than becoming 0.3. The distribution objects are
// built inside the lambdas, so their construction and parameter checks are part of the measured
// time.
void registerBoost() {
  namespace bm = boost::math;
  // The cast selects the double version; a float argument would give a float result.
  add("boost/logGamma/12.5", [] { return bm::lgamma(static_cast<double>(v12_5)); });
  // Boost takes the two shapes first and x last, while numlib::incompleteBeta takes x first.
  add("boost/incompleteBeta/0.3,2,3", [] { return bm::ibeta<double>(v2, v3, v0_3); });
  add("boost/binomialCdf/3,10,0.3", [] { return bm::cdf(bm::binomial_distribution<double>(v10, v0_3), v3); });
  add("boost/binomialCdf/hard:499500,1e6,0.5",
      [] { return bm::cdf(bm::binomial_distribution<double>(vMillion, v0_5), vBinomialR); });
  add("boost/normalCdf/1.96", [] { return bm::cdf(bm::normal_distribution<double>(), v1_96); });
  add("boost/normalQuantile/0.975", [] { return bm::quantile(bm::normal_distribution<double>(), v0_975); });
  // gamma_p knows no rate, so x is scaled by it: shape 5 at 0.5·10 = 5 matches gammaCdf(10, 5,
  // 0.5).
  add("boost/gammaCdf/10,5,0.5", [] { return bm::gamma_p<double>(v5, static_cast<double>(v0_5) * v10); });
  add("boost/chiSquareQuantile/10,0.95", [] { return bm::quantile(bm::chi_squared_distribution<double>(v10), v0_95); });
  add("boost/hypergeometricCdf/2,10,50,8", [] {
    // The constructor takes successes, sample and population in that order, as unsigned counts, so
    // K = 8 comes before n = 10 and N = 50.
    return bm::cdf(bm::hypergeometric_distribution<double>(unsigned(v8), unsigned(v10), unsigned(v50)), unsigned(v2));
  });
  add("boost/hypergeometricCdf/hard:249000,5e5,1e6,5e5", [] {
    return bm::cdf(
        bm::hypergeometric_distribution<double>(unsigned(vHalfMillion), unsigned(vHalfMillion), unsigned(vMillion)),
        unsigned(vHyperR));
  });
  add("boost/binomialCdf/hard:2499000,5e6,0.5",
      [] { return bm::cdf(bm::binomial_distribution<double>(vFiveMillion, v0_5), vBinomialR5); });
  add("boost/hypergeometricCdf/hard:799000,2e6,5e6,2e6", [] {
    return bm::cdf(
        bm::hypergeometric_distribution<double>(unsigned(vTwoMillion), unsigned(vTwoMillion), unsigned(vFiveMillion)),
        unsigned(vHyperR2));
  });
  // The calculator's p search solves Fb(r/n, p) = A for p: the Clopper-Pearson bound.
  add("boost/binomialPSearch/prepared:3,10,0.5", [] {
    // The arguments are trials, successes and level. Since F(r/n, p) is the upper tail of a beta
    // with shapes r + 1 and n − r, the answer is the median of the beta with shapes 4 and 7,
    // reached through one inverse beta.
    return bm::binomial_distribution<double>::find_upper_bound_on_p(static_cast<double>(v10), static_cast<double>(v3),
                                                                    static_cast<double>(v0_5));
  });
  add("boost/studentCdf/2,5", [] { return bm::cdf(bm::students_t_distribution<double>(v5), v2); });
  add("boost/studentQuantile/5,0.95", [] { return bm::quantile(bm::students_t_distribution<double>(v5), v0_95); });
  add("boost/snedecorCdf/2,5,10", [] { return bm::cdf(bm::fisher_f_distribution<double>(v5, v10), v2); });
  add("boost/snedecorQuantile/5,10,0.95",
      [] { return bm::quantile(bm::fisher_f_distribution<double>(v5, v10), v0_95); });
  add("boost/studentCdf/tail:1e6,1", [] { return bm::cdf(bm::students_t_distribution<double>(v1), v1e6); });
  add("boost/snedecorCdf/tail:1e6,1,0.1", [] { return bm::cdf(bm::fisher_f_distribution<double>(v1, v0_1), v1e6); });
  add("boost/studentQuantile/tail:1,0.999",
      [] { return bm::quantile(bm::students_t_distribution<double>(v1), v0_999); });
  add("boost/studentQuantile/tail:0.1,0.05",
      [] { return bm::quantile(bm::students_t_distribution<double>(v0_1), v0_05); });
  add("boost/snedecorQuantile/tail:1,0.1,0.95",
      [] { return bm::quantile(bm::fisher_f_distribution<double>(v1, v0_1), v0_95); });
  add("boost/betaQuantile/2,3,0.5", [] { return bm::ibeta_inv<double>(v2, v3, v0_5); });
  add("boost/noncentralChiSquareCdf/10,5,4",
      [] { return bm::cdf(bm::non_central_chi_squared_distribution<double>(v5, v4), v10); });
  add("boost/noncentralChiSquareCdf/hard:1010,10,1000",
      [] { return bm::cdf(bm::non_central_chi_squared_distribution<double>(v10, vTheta), vNearMean); });
  add("boost/noncentralSnedecorCdf/2,5,10,4",
      [] { return bm::cdf(bm::non_central_f_distribution<double>(v5, v10, v4), v2); });
  add("boost/noncentralSnedecorCdf/hard:26,4,20,100",
      [] { return bm::cdf(bm::non_central_f_distribution<double>(v4, vNcfN2, vNcfTheta), vNcfY); });
  add("boost/noncentralStudentCdf/1,10,1", [] { return bm::cdf(bm::non_central_t_distribution<double>(v10, v1), v1); });
  add("boost/noncentralChiSquareQuantile/5,4,0.5",
      [] { return bm::quantile(bm::non_central_chi_squared_distribution<double>(v5, v4), v0_5); });
  add("boost/noncentralChiSquareQuantile/hard:10,1000,0.5",
      [] { return bm::quantile(bm::non_central_chi_squared_distribution<double>(v10, vTheta), v0_5); });
  add("boost/noncentralChiSquareQuantile/large:3e4,4,0.5",
      [] { return bm::quantile(bm::non_central_chi_squared_distribution<double>(v3e4, v4), v0_5); });
  add("boost/noncentralChiSquareQuantile/large:1e5,4,0.5",
      [] { return bm::quantile(bm::non_central_chi_squared_distribution<double>(v1e5, v4), v0_5); });
  add("boost/noncentralChiSquareQuantile/large:1e6,4,0.5",
      [] { return bm::quantile(bm::non_central_chi_squared_distribution<double>(vMillion, v4), v0_5); });
  add("boost/noncentralSnedecorQuantile/2,10,1,0.95",
      [] { return bm::quantile(bm::non_central_f_distribution<double>(v2, v10, v1), v0_95); });
  add("boost/noncentralSnedecorQuantile/hard:4,20,100,0.5",
      [] { return bm::quantile(bm::non_central_f_distribution<double>(v4, vNcfN2, vNcfTheta), v0_5); });
  add("boost/noncentralStudentQuantile/10,1,0.5",
      [] { return bm::quantile(bm::non_central_t_distribution<double>(v10, v1), v0_5); });
  add("boost/noncentralSnedecorCdf/hard:270,4,20,1000",
      [] { return bm::cdf(bm::non_central_f_distribution<double>(v4, vNcfN2, vTheta), vNcfHardY); });
  add("boost/noncentralSnedecorQuantile/hard:4,20,1000,0.5",
      [] { return bm::quantile(bm::non_central_f_distribution<double>(v4, vNcfN2, vTheta), v0_5); });
  add("boost/noncentralStudentCdf/hard:35,10,31.62",
      [] { return bm::cdf(bm::non_central_t_distribution<double>(v10, vNctHardDelta), vNctHardT); });
  add("boost/noncentralStudentQuantile/hard:10,31.62,0.5",
      [] { return bm::quantile(bm::non_central_t_distribution<double>(v10, vNctHardDelta), v0_5); });
  // v5 appears twice with different roles: first as the degrees of freedom, beside Θ = 40, and
  // last as the point y.
  add("boost/noncentralChiSquareCdf/lowerTail:5,5,40",
      [] { return bm::cdf(bm::non_central_chi_squared_distribution<double>(v5, v40), v5); });
  add("boost/noncentralChiSquareCdf/lowerTail:20,10,100",
      [] { return bm::cdf(bm::non_central_chi_squared_distribution<double>(v10, v100), v20); });
  add("boost/noncentralSnedecorCdf/lowerTail:0.02,2,25,10",
      [] { return bm::cdf(bm::non_central_f_distribution<double>(v2, v25, v10), v0_02); });
  add("boost/betaQuantile/fractional:83.87,5.796,5.62e-6",
      [] { return bm::ibeta_inv<double>(vBetaA, vBetaB, vBetaLevel); });
}
#endif

// --ratios: repetitions (5 unless given), medians only, and the ratio table at the end.
bool takeRatiosFlag(std::vector<char*>& args) {
  // The list is rebuilt rather than edited in place, which keeps the program name first and the
  // other arguments in their order. --ratios has to be taken out because the benchmark library
  // does not know it and main stops on unrecognised arguments.
  bool ratios = false;
  bool repetitions = false;
  std::vector<char*> kept;
  for (char* a : args) {
    if (std::strcmp(a, "--ratios") == 0) {
      ratios = true;
      continue;
    }
    // 23 is the length of "--benchmark_repetitions", so the flag matches with whatever value
    // follows it, and the caller's count then replaces the default of 5.
    if (std::strncmp(a, "--benchmark_repetitions", 23) == 0) repetitions = true;
    kept.push_back(a);
  }
  // The argument list holds pointers to modifiable char, so these are arrays and not literals, and
  // they are static because the pointers are used after this function has returned.
  static char fiveRepetitions[] = "--benchmark_repetitions=5";
  static char mediansOnly[] = "--benchmark_report_aggregates_only=true";
  if (ratios && !repetitions) kept.push_back(fiveRepetitions);
  // With this flag the repeated runs reach the reporter as aggregates, from which RatioReporter
  // picks the one named "median".
  if (ratios) kept.push_back(mediansOnly);
  args = kept;
  return ratios;
}

}  // namespace

// The order matters: cases are registered before the run, and takeRatiosFlag comes before
// Initialize so that the flags it adds are parsed with the rest.
int main(int argc, char** argv) {
  registerLibrary();
  registerSearches();
  bench::registerCalculatorSearches();
#ifdef KAV_HAVE_BOOST_MATH
  registerBoost();
#endif
  std::vector<char*> args(argv, argv + argc);
  const bool ratios = takeRatiosFlag(args);
  // The count is taken before the null is appended, so it leaves the terminator out, as argc does
  // for argv.
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  // Initialize removes the flags it recognises and lowers count, so what remains beyond the
  // program name is unknown; a misspelt flag ends the program with status 1 before any case is
  // timed.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  if (ratios) {
    // The reporter has to live until the run returns: it gathers times as cases finish and prints
    // the table from its Finalize at the end.
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
