/*
 * Gathers a catalogue distribution and its parameters into one ChosenDistribution, with support,
 * mean and spread worked out once, and writes its title. The object keeps only a pointer to the
 * catalogue's entry, so that entry must outlive it.
 */
#include "probkav/chosen_distribution.h"

#include <algorithm>
#include <cmath>

#include "dialogue/shortest_text.h"
#include "doublelib/table_catalogue.h"
#include "doublelib/variance.h"

namespace probkav {

ChosenDistribution chooseDistribution(const catalogue::Distribution& distribution, std::span<const double> values) {
  ChosenDistribution chosen;
  chosen.distribution = &distribution;
  chosen.entry = doublelib::findTableEntry(distribution.code);
  const std::size_t count = std::min(values.size(), distribution.parameterCount());
  // The parameters are copied first, since the support, the mean and the spread below are all
  // computed from the stored copy.
  std::copy_n(values.begin(), count, chosen.parameters.begin());
  chosen.support = model::supportOf(distribution.code, chosen.values());
  if (chosen.entry != nullptr) chosen.mean = doublelib::tableMoments(*chosen.entry, chosen.parameters).mean;
  const doublelib::Spread spread = doublelib::spread(distribution.code, chosen.values());
  chosen.variance = spread.variance;
  chosen.deviation = spread.deviation;
  return chosen;
}

std::string distributionTitle(const ChosenDistribution& chosen) {
  std::string title(chosen.distribution->name);
  const auto parameters = chosen.distribution->parameterList();
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    title += i == 0 ? " (" : "; ";
    title += std::string(parameters[i].symbol) + " = " + variableValueText(chosen.parameters[i]);
  }
  if (!parameters.empty()) title += ")";
  return title;
}

std::string variableValueText(double x) {
  if (std::isinf(x)) return x < 0 ? "-∞" : "∞";
  // This comparison also catches a negative zero, so no "-0" is shown.
  if (x == 0.0) return "0";
  return dialogue::shortestText(x);
}

}  // namespace probkav
