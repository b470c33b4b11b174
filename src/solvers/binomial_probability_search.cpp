#include "solvers/binomial_probability_search.h"

#include "numlib/binomial_cdf.h"
#include "solvers/true_cdfs.h"

namespace solvers {

BinomialProbabilityResult searchBinomialProbability(float r, float n, float A) {
  numlib::SearchSettings settings;
  settings.start = 0.0f;
  settings.step = 0.1f;
  settings.tolerance = 1e-6f;
  settings.toleranceTest = numlib::ToleranceTest::AtCrossing;
  settings.stopRule = numlib::StopRule::Below;
  settings.differences = numlib::Differences::Double;
  settings.trend = numlib::Trend::Falling;
  const numlib::PreparedBinomialCdf prepared = numlib::prepareBinomialCdf(r, n);
  auto specified = [&prepared](float p) { return numlib::evaluate(prepared, p).value; };
  auto exact = [r, n](float p) { return trueBinomialCdf(r, n, p); };
  BinomialProbabilityResult out;
  out.search = numlib::stepHalvingSearch(specified, A, settings);
  if (!out.search.usable()) out.search = numlib::stepHalvingSearch(exact, A, settings);
  if (!out.search.usable()) return out;
  // The root lies in [p, p + h] for the specified function; the true one may place it
  // further on, as in a far lower tail.
  const std::optional<FloatRoot> root =
      narrowSearchRoot(specified, exact, A, out.search, out.search.step, false, kProbabilityCheckAgreement);
  if (root) {
    out.root = *root;
  } else {
    out.search.outcome = numlib::SearchOutcome::Undefined;
  }
  return out;
}

}  // namespace solvers
