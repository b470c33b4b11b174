// Benchmarks of one row of a function table: the plain Boost.Math paths, the quadratures of the
// incomplete moments that have no incomplete gamma or beta, the mixture form of the noncentral
// Snedecor density far out, and the largest counts the discrete tables take (one row, and a
// page of 15 rows of the hypergeometric at its largest population).
//
// Every input is read from a volatile variable inside the timed loop, and the F of each row is
// computed once before timing and shown as its label.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <boost/math/distributions/non_central_t.hpp>

#include "doublelib/table_entries.h"

namespace {

volatile double v0 = 0.0, v0_5 = 0.5, v0_8 = 0.8, v1 = 1.0, v2 = 2.0, v3 = 3.0, v4 = 4.0, v5 = 5.0, v12 = 12.0,
                v100 = 100.0, v1e5 = 1e5, v1e7 = 1e7, v1e10 = 1e10;
volatile double vHalf1e7 = 5e6, vQuarter1e7 = 2.5e6, vHalf1e10 = 5e9;
volatile double v10 = 10.0, v30 = 30.0, v40 = 40.0, v1e9 = 1e9, v1e8 = 1e8, v1e15 = 1e15, v5e4 = 5e4, v2_5e4 = 2.5e4,
                v3e4 = 3e4, v3e8 = 3e8, v12_5 = 12.5, v1e4 = 1e4, v3e3 = 3e3, v1e12 = 1e12, v4e4 = 4e4,
                v1998 = 1998.0, v5e8 = 5e8, v2e9 = 2e9, v2e15 = 2e15, v2_5e14 = 2.5e14;

std::string label(const doublelib::Row& row) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "F=%.10g", row.F ? *row.F : -1.0);
  return buffer;
}

template <class Fn>
void add(const char* name, Fn fn) {
  benchmark::RegisterBenchmark(name, [fn](benchmark::State& state) {
    state.SetLabel(label(fn()));
    for (auto _ : state) {
      doublelib::Row row = fn();
      benchmark::DoNotOptimize(row);
    }
  });
}

void registerRows() {
  using namespace doublelib;
  add("normal/100,15@110", [] { return tableRow(tableEntryOf<model::Normal>(), {v100, v12 + v3, 0.0}, v100 + v5 + v5); });
  add("gamma/3,2@1", [] { return tableRow(tableEntryOf<model::Gamma>(), {v3, v2, 0.0}, v1); });
  add("gumbelMaximum/0,1@0.5 (J by quadrature)", [] { return tableRow(tableEntryOf<model::GumbelMaximum>(), {v0, v1, 0.0}, v0_5); });
  add("gumbelMinimum/0,1@-2 (H, J by quadrature)", [] { return tableRow(tableEntryOf<model::GumbelMinimum>(), {v0, v1, 0.0}, -v2); });
  add("invertedGamma/0.5,1@3 (H, J by quadrature)", [] { return tableRow(tableEntryOf<model::InvertedGamma>(), {v0_5, v1, 0.0}, v3); });
  add("invertedBeta/2,0.8,1@0.5 (H, J by quadrature)", [] {
    return tableRow(tableEntryOf<model::InvertedBeta>(), {v2, v0_8, v1}, v0_5);
  });
  add("noncentralSnedecor/5,12,4@4", [] { return tableRow(tableEntryOf<model::NoncentralSnedecor>(), {v5, v12, v4}, v4); });
  add("noncentralSnedecor/5,12,4@1e5 (density as a mixture)", [] {
    return tableRow(tableEntryOf<model::NoncentralSnedecor>(), {v5, v12, v4}, v1e5);
  });
  add("binomial/1e9,0.5@5e8", [] { return tableRow(tableEntryOf<model::Binomial>(), {v1e9, v0_5, 0.0}, v5e8); });
  add("hypergeometric/5e6,1e7,5e6@2.5e6", [] {
    return tableRow(tableEntryOf<model::Hypergeometric>(), {vHalf1e7, v1e7, vHalf1e7}, vQuarter1e7);
  });
  add("hypergeometric/5e6,1e7,1@0", [] { return tableRow(tableEntryOf<model::Hypergeometric>(), {vHalf1e7, v1e7, v1}, v0); });
  // A page of the table: 15 rows, the first at the mode; the label shows the F of the last.
  add("hypergeometric/5e6,1e7,5e6 page of 15 rows from 2.5e6", [] {
    Row last;
    for (int i = 0; i < 15; ++i) last = tableRow(tableEntryOf<model::Hypergeometric>(), {vHalf1e7, v1e7, vHalf1e7}, vQuarter1e7 + i);
    return last;
  });
  add("poisson/1e5@1e5", [] { return tableRow(tableEntryOf<model::Poisson>(), {v1e5, 0.0, 0.0}, v1e5); });
  // The slowest rows seen: large counts, means, shapes and noncentralities.
  add("hypergeometric/5e4,1e5,5e4@2.5e4", [] {
    return tableRow(tableEntryOf<model::Hypergeometric>(), {v5e4, v1e5, v5e4}, v2_5e4);
  });
  add("poisson/1e15@1e15", [] { return tableRow(tableEntryOf<model::Poisson>(), {v1e15, 0.0, 0.0}, v1e15); });
  add("gamma/1e9,1@1e9", [] { return tableRow(tableEntryOf<model::Gamma>(), {v1e9, v1, 0.0}, v1e9); });
  add("noncentralChiSquare/4,1e8@1e8", [] { return tableRow(tableEntryOf<model::NoncentralChiSquare>(), {v4, v1e8, 0.0}, v1e8); });
  add("noncentralChiSquare/4,1e9@1e9", [] { return tableRow(tableEntryOf<model::NoncentralChiSquare>(), {v4, v1e9, 0.0}, v1e9); });
  add("noncentralSnedecor/4,12,1e5@3e4", [] { return tableRow(tableEntryOf<model::NoncentralSnedecor>(), {v4, v12, v1e5}, v3e4); });
  add("noncentralSnedecor/4,12,1e9@3e8", [] { return tableRow(tableEntryOf<model::NoncentralSnedecor>(), {v4, v12, v1e9}, v3e8); });
  add("noncentralSnedecor/4,12,9999@3000 (density by terms)", [] {
    return tableRow(tableEntryOf<model::NoncentralSnedecor>(), {v4, v12, v1e4 - v1}, v3e3);
  });
  add("noncentralChiSquare/1e12,4@1e12 (central values of a large shape)", [] {
    return tableRow(tableEntryOf<model::NoncentralChiSquare>(), {v1e12, v4, 0.0}, v1e12);
  });
  add("noncentralChiSquare/4e4,1998@4.2e4 (large shape, terms one by one)", [] {
    return tableRow(tableEntryOf<model::NoncentralChiSquare>(), {v4e4, v1998, 0.0}, v4e4 + v1998);
  });
  // Each table at its limits, at the mean (where Boost's incomplete betas take longest).
  add("beta/1e9,1e9@0.5", [] { return tableRow(tableEntryOf<model::Beta>(), {v1e9, v1e9, 0.0}, v0_5); });
  add("invertedBeta/1e9,1e9,1@1", [] { return tableRow(tableEntryOf<model::InvertedBeta>(), {v1e9, v1e9, v1}, v1); });
  add("fisherSnedecor/2e9,2e9@1", [] { return tableRow(tableEntryOf<model::FisherSnedecor>(), {v2e9, v2e9, 0.0}, v1); });
  add("gamma/1e15,1@1e15", [] { return tableRow(tableEntryOf<model::Gamma>(), {v1e15, v1, 0.0}, v1e15); });
  add("invertedGamma/1e15,1e15@1", [] { return tableRow(tableEntryOf<model::InvertedGamma>(), {v1e15, v1e15, 0.0}, v1); });
  add("chiSquare/2e15@2e15", [] { return tableRow(tableEntryOf<model::ChiSquare>(), {v2e15, 0.0, 0.0}, v2e15); });
  add("noncentralChiSquare/2e15,1e15@3e15", [] {
    return tableRow(tableEntryOf<model::NoncentralChiSquare>(), {v2e15, v1e15, 0.0}, v2e15 + v1e15);
  });
  add("noncentralSnedecor/4,1e5,1e15@2.5e14", [] {
    return tableRow(tableEntryOf<model::NoncentralSnedecor>(), {v4, v1e5, v1e15}, v2_5e14);
  });
  add("noncentralSnedecor/2e9,1e5,4@1", [] { return tableRow(tableEntryOf<model::NoncentralSnedecor>(), {v2e9, v1e5, v4}, v1); });
  add("noncentralStudent/1e15,1@1", [] { return tableRow(tableEntryOf<model::NoncentralStudent>(), {v1e15, v1, 0.0}, v1); });
  add("noncentralStudent/10,1@1", [] { return tableRow(tableEntryOf<model::NoncentralStudent>(), {v10, v1, 0.0}, v1); });
  add("noncentralStudent/10,1@-2", [] { return tableRow(tableEntryOf<model::NoncentralStudent>(), {v10, v1, 0.0}, -v2); });
  add("noncentralStudent/30,0.5@15", [] { return tableRow(tableEntryOf<model::NoncentralStudent>(), {v30, v0_5, 0.0}, v12 + v3); });
  add("noncentralStudent/100,40@40", [] { return tableRow(tableEntryOf<model::NoncentralStudent>(), {v100, v40, 0.0}, v40); });
}

// The peer: Boost's noncentral t, its density and both tails at one t (the three values of
// a row).
void registerPeers() {
  const auto boostRow = [](double nu, double delta, double t) {
    const boost::math::non_central_t_distribution<double> d(nu, delta);
    doublelib::Row row;
    row.density = pdf(d, t);
    row.F = cdf(d, t);
    row.G = cdf(complement(d, t));
    return row;
  };
  add("boost/noncentralStudent/10,1@1", [boostRow] { return boostRow(v10, v1, v1); });
  add("boost/noncentralStudent/10,1@-2", [boostRow] { return boostRow(v10, v1, -v2); });
  add("boost/noncentralStudent/30,0.5@15", [boostRow] { return boostRow(v30, v0_5, v12 + v3); });
  add("boost/noncentralStudent/100,40@40", [boostRow] { return boostRow(v100, v40, v40); });
}

}  // namespace

int main(int argc, char** argv) {
  registerRows();
  registerPeers();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
