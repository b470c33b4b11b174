#pragma once

// The ratio table of a benchmark run: for every case NAME that has a peer case
// "boost/NAME" in the same run, the time per call of ours, of the peer, and ours over the
// peer's, with the goal for the kind of case (quantiles and searches at most 3 times the
// peer, distribution and special functions at most 1 time). Times are the medians of the
// repetitions where the run repeats, else the single measurement.
//
// RatioReporter passes every run on to the console reporter and prints the table when
// the run ends.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (run.error_occurred || !(median || single)) continue;
      const std::string& name = run.run_name.function_name;
      if (times_.find(name) == times_.end()) order_.push_back(name);
      times_[name] = run.GetAdjustedRealTime() * nanosecondsPer(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n| case | ours (ns) | Boost.Math (ns) | ours / Boost | goal | met |\n");
    std::printf("|---|--:|--:|--:|--:|:-:|\n");
    for (const std::string& name : order_) {
      const auto peer = times_.find("boost/" + name);
      if (name.rfind("boost/", 0) == 0 || peer == times_.end()) continue;
      const double ours = times_[name];
      const double ratio = ours / peer->second;
      const double goal = goalFor(name);
      std::printf("| %s | %.0f | %.0f | %.2f | %.0f | %s |\n", name.c_str(), ours, peer->second, ratio, goal,
                  ratio <= goal ? "yes" : "no");
    }
  }

 private:
  static double nanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1.0;
      case benchmark::kMicrosecond: return 1e3;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kSecond: return 1e9;
    }
    return 1.0;
  }

  // A quantile or a search may take 3 times the peer's time, any other function 1 time.
  static double goalFor(const std::string& name) {
    const bool searches = name.find("Quantile") != std::string::npos || name.find("Search") != std::string::npos;
    return searches ? 3.0 : 1.0;
  }

  std::map<std::string, double> times_;
  std::vector<std::string> order_;
};

}  // namespace bench
