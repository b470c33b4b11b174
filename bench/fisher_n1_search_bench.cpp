// Benchmarks of the Fisher N1 search of the calculator: one root on a monotone stretch,
// the two roots of a dip, a small root walked on to the spacing of floats, and a level
// with no root in the range (the scan of the whole range and its turning points alone).
//
// Every input is read from a volatile variable inside the timed loop, and the answer of
// each benchmark is computed once before timing and shown as its label (with the number of
// evaluations of the distribution function).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "solvers/fisher_n1_search.h"

namespace {

struct Case {
  const char* name;
  volatile float A;
  volatile float y;
  volatile float alpha;
};

Case kCases[] = {
    {"N1/A=.95,y=2,alpha=1 (one root)", 0.95f, 2.0f, 1.0f},
    {"N1/A=.9,y=2,alpha=10 (a dip: two roots, one small)", 0.9f, 2.0f, 10.0f},
    {"N1/A=.8,y=2,alpha=3 (one root past a dip)", 0.8f, 2.0f, 3.0f},
    {"N1/A=.3,y=2,alpha=1 (no root in the range)", 0.3f, 2.0f, 1.0f},
};

std::string label(const solvers::FisherN1Result& r) {
  std::string text = "solutions=";
  for (float N1 : r.solutions()) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g ", N1);
    text += buffer;
  }
  return text + "evaluations=" + std::to_string(r.evaluations);
}

}  // namespace

int main(int argc, char** argv) {
  for (Case& c : kCases) {
    benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) {
      state.SetLabel(label(solvers::searchFisherN1(c.A, c.y, c.alpha)));
      for (auto _ : state) {
        const solvers::FisherN1Result r = solvers::searchFisherN1(c.A, c.y, c.alpha);
        long evaluations = r.evaluations;
        benchmark::DoNotOptimize(evaluations);
      }
    });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
