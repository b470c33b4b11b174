#pragma once

// One benchmark case: a call whose value is computed once before timing and shown as the
// case's label, then timed in a loop. The call reads its inputs from volatile variables,
// so that the compiler can neither fold it away nor hoist it out of the loop.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace bench {

inline std::string valueLabel(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "value=%.10g", value);
  return buffer;
}

template <class Fn>
void addCase(const std::string& name, Fn fn) {
  benchmark::RegisterBenchmark(name.c_str(), [fn](benchmark::State& state) {
    state.SetLabel(valueLabel(static_cast<double>(fn())));
    for (auto _ : state) {
      auto v = fn();
      benchmark::DoNotOptimize(v);
    }
  });
}

}  // namespace bench
