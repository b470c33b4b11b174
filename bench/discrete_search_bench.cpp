// Benchmarks of the integer searches of the binomial, hypergeometric and Poisson sections
// for counts in the millions, from the sections' own normal-approximation starts, and of
// the binomial p search (also where it halves on below its last step). One far start is also walked step by step, the
// way the search would go without its strides, to show what the strides save.
//
// Every input is read from a volatile variable inside the timed loop, and the solution of
// each benchmark is computed once before timing and shown as its label (with the number of
// evaluations of the distribution function), so that the compiler can neither fold the
// search away nor hoist it out of the loop.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

#include "numlib/noise_bounds.h"
#include "numlib/numlib.h"
#include "solvers/binomial_probability_search.h"
#include "solvers/discrete_starts.h"
#include "solvers/whole_number_search.h"

namespace {

using solvers::WholeSearchLimits;
using solvers::WholeSearchResult;

volatile float vHalf = 0.5f, vA90 = 0.9f, vA30 = 0.3f;
volatile float vP001 = 0.001f, vP01 = 0.01f, vP03 = 0.3f, vP1 = 0.1f;
volatile float vR5000 = 5000.0f, vN1e7 = 1e7f, vN10 = 10.0f, vK5 = 5.0f, vR0 = 0.0f;
volatile float vPop5e6 = 5e6f, vSample2000 = 2000.0f, vR400 = 400.0f, vK1e6 = 1e6f, vR1000 = 1000.0f;
volatile float vM5e6 = 5e6f, vM3 = 3.0f, vN3e6 = 3e6f, vR1e6 = 1e6f;
volatile float vFarStart = 100000.0f;

constexpr WholeSearchLimits kPopulationLimits = {1e-45f, solvers::kLargestExactWhole - 1.0f};

std::string label(const WholeSearchResult& r) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "pair=%.9g,%.9g evaluations=%ld", r.value, r.neighbour, r.evaluations);
  return buffer;
}

template <class Search>
void add(const char* name, Search search) {
  benchmark::RegisterBenchmark(name, [search](benchmark::State& state) {
    state.SetLabel(label(search()));
    for (auto _ : state) {
      const WholeSearchResult r = search();
      float value = r.value;
      benchmark::DoNotOptimize(value);
    }
  });
}

// The search as the sections run it, with the noise bound of their distribution functions.
WholeSearchResult sectionSearch(const std::function<double(float)>& F, double A, numlib::Trend trend, float start,
                                WholeSearchLimits limits = {}) {
  return solvers::wholeNumberSearch(F, A, trend, start, limits, numlib::kCountNoise);
}

double poisson(float r, float m) { return 1.0 - numlib::gammaCdf(m, r + 1.0f, 1.0f); }

void registerSearches() {
  add("binomial n/r=5000,p=0.001,A=0.5 (n about 5e6)", [] {
    const float A = vHalf, r = vR5000, p = vP001;
    return sectionSearch([&](float n) { return numlib::binomialCdf(r, n, p); }, A, numlib::Trend::Falling,
                         solvers::binomialSampleSizeStart(numlib::normalQuantile(A), r, p));
  });
  add("binomial r/n=1e7,p=0.3,A=0.9", [] {
    const float A = vA90, n = vN1e7, p = vP03;
    return sectionSearch([&](float r) { return numlib::binomialCdf(r, n, p); }, A, numlib::Trend::Rising,
                         solvers::binomialSuccessesStart(numlib::normalQuantile(A), n, p));
  });
  add("binomial r/n=3e6,p=0.1,A=0.3", [] {
    const float A = vA30, n = vN3e6, p = vP1;
    return sectionSearch([&](float r) { return numlib::binomialCdf(r, n, p); }, A, numlib::Trend::Rising,
                         solvers::binomialSuccessesStart(numlib::normalQuantile(A), n, p));
  });
  // r = 0 and A = 0.5: the start has no usable value, the search strides down from 2^24 − 1.
  add("hypergeometric N/n=10,K=5,r=0,A=0.5 (from 16777215)", [] {
    float A = vHalf, n = vN10, K = vK5, r = vR0, N = 0;
    const float start =
        solvers::hypergeometricPopulationStart(K, solvers::hypergeometricFraction(numlib::normalQuantile(A), r, n), n);
    return sectionSearch(
        [&](float v) {
          N = v;
          return numlib::hypergeometricCdf(r, n, N, K);
        },
        A, numlib::Trend::Rising, start, kPopulationLimits);
  });
  add("hypergeometric K/N=5e6,n=2000,r=400,A=0.5", [] {
    float A = vHalf, N = vPop5e6, n = vSample2000, r = vR400, K = 0;
    const float start =
        solvers::hypergeometricSuccessesStart(N, solvers::hypergeometricFraction(numlib::normalQuantile(A), r, n));
    return sectionSearch(
        [&](float v) {
          K = v;
          return numlib::hypergeometricCdf(r, n, N, K);
        },
        A, numlib::Trend::Falling, start);
  });
  add("hypergeometric n/N=1e7,K=1e6,r=1000,A=0.9", [] {
    float A = vA90, N = vN1e7, K = vK1e6, r = vR1000, n = 0;
    const float start = solvers::hypergeometricSampleSizeStart(numlib::normalQuantile(A), r, N, K);
    return sectionSearch(
        [&](float v) {
          n = v;
          return numlib::hypergeometricCdf(r, n, N, K);
        },
        A, numlib::Trend::Falling, start);
  });
  add("hypergeometric r/n=2000,N=5e6,K=1e6,A=0.5", [] {
    float A = vHalf, n = vSample2000, N = vPop5e6, K = vK1e6, r = 0;
    const float start = solvers::hypergeometricSuccessesInSampleStart(numlib::normalQuantile(A), n, N, K);
    return sectionSearch(
        [&](float v) {
          r = v;
          return numlib::hypergeometricCdf(r, n, N, K);
        },
        A, numlib::Trend::Rising, start);
  });
  add("poisson r/m=5e6,A=0.5", [] {
    const float A = vHalf, m = vM5e6;
    return sectionSearch([&](float r) { return poisson(r, m); }, A, numlib::Trend::Rising,
                         solvers::poissonCountStart(numlib::normalQuantile(A), m));
  });
  // A start 10^5 above the answer (about 800): with strides, and step by step.
  add("binomial n/r=5,p=0.01,A=0.3 from 1e5 with strides", [] {
    const float A = vA30, p = vP01, start = vFarStart;
    return sectionSearch([&](float n) { return numlib::binomialCdf(5, n, p); }, A, numlib::Trend::Falling, start);
  });
  add("binomial n/r=5,p=0.01,A=0.3 from 1e5 step by step", [] {
    const float A = vA30, p = vP01;
    float n = vFarStart;
    WholeSearchResult r;
    // Fb is below A at the start: walk down while it stays below.
    while (++r.evaluations, A > numlib::binomialCdf(5, n - 1.0f, p)) n -= 1.0f;
    r.value = n - 1.0f;
    r.neighbour = n;
    return r;
  });
}

// The binomial p search of the section: an ordinary case, and one whose last bracket of the
// scan starts at 0 and is halved on below 1E-6 to the spacing of floats.
void addProbabilitySearch(const char* name, volatile float* nValue, volatile float* rValue) {
  benchmark::RegisterBenchmark(name, [nValue, rValue](benchmark::State& state) {
    auto search = [nValue, rValue] {
      const float A = vHalf, n = *nValue, r = *rValue;
      return solvers::searchBinomialProbability(r, n, A);
    };
    const solvers::BinomialProbabilityResult first = search();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "p=%.9g evaluations=%ld", first.root.answer(), first.search.evaluations);
    state.SetLabel(buffer);
    for (auto _ : state) {
      float p = search().root.answer();
      benchmark::DoNotOptimize(p);
    }
  });
}

volatile float vR3e5 = 3e5f, vR3 = 3.0f;

void registerProbabilitySearch() {
  addProbabilitySearch("binomial p/n=1e6,r=3e5,A=0.5", &vR1e6, &vR3e5);
  addProbabilitySearch("binomial p/n=1e7,r=3,A=0.5 (below the scan's last step)", &vN1e7, &vR3);
}

}  // namespace

int main(int argc, char** argv) {
  registerSearches();
  registerProbabilitySearch();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
