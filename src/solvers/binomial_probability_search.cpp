#include "solvers/binomial_probability_search.h"

#include <cmath>

#include "numlib/step_halving_refinement.h"

namespace solvers {

namespace {

constexpr double kCheckContradiction = 0.00002;

}  // namespace

bool contradictsCheckLine(double F, float A) { return std::fabs(F - static_cast<double>(A)) > kCheckContradiction; }

numlib::SearchResult searchBinomialProbability(const numlib::PreparedBinomialCdf& Fb, float A) {
  numlib::SearchSettings settings;
  settings.start = 0.0f;
  settings.step = 0.1f;
  settings.tolerance = 1e-6f;
  settings.toleranceTest = numlib::ToleranceTest::AtCrossing;
  settings.stopRule = numlib::StopRule::Below;
  settings.differences = numlib::Differences::Double;
  settings.trend = numlib::Trend::Falling;
  auto F = [&](float p) { return numlib::evaluate(Fb, p).value; };
  numlib::SearchResult r = numlib::stepHalvingSearch(F, A, settings);
  if (r.outcome != numlib::SearchOutcome::Found || !(std::fabs(r.difference) > kCheckContradiction)) return r;

  // The root lies in [p, p + h]: halve on, moving up wherever the lower half holds no
  // crossing (A − Fb keeps its negative sign there), down to the spacing of floats at p.
  numlib::refineBelowTolerance(F, A, r, r.step);
  return r;
}

}  // namespace solvers
