#pragma once

#include "catalogue/models.h"
#include "doublelib/table_entry.h"

namespace doublelib {

// The table entry of each family, by its struct; each family's file defines its own. The
// catalogue of entries lists them from the families' list, so that a family without its entry
// does not compile.
const TableEntry& tableEntry(model::Binomial<double>);
const TableEntry& tableEntry(model::Hypergeometric<double>);
const TableEntry& tableEntry(model::Poisson<double>);
const TableEntry& tableEntry(model::StandardNormal<double>);
const TableEntry& tableEntry(model::Normal<double>);
const TableEntry& tableEntry(model::LogNormal<double>);
const TableEntry& tableEntry(model::Gamma<double>);
const TableEntry& tableEntry(model::Weibull<double>);
const TableEntry& tableEntry(model::GumbelMinimum<double>);
const TableEntry& tableEntry(model::GumbelMaximum<double>);
const TableEntry& tableEntry(model::Pareto<double>);
const TableEntry& tableEntry(model::Beta<double>);
const TableEntry& tableEntry(model::InvertedGamma<double>);
const TableEntry& tableEntry(model::InvertedBeta<double>);
const TableEntry& tableEntry(model::ChiSquare<double>);
const TableEntry& tableEntry(model::Student<double>);
const TableEntry& tableEntry(model::FisherSnedecor<double>);
const TableEntry& tableEntry(model::NoncentralChiSquare<double>);
const TableEntry& tableEntry(model::NoncentralStudent<double>);
const TableEntry& tableEntry(model::NoncentralSnedecor<double>);

// The entry of a family: tableEntryOf<model::Gamma>().
template <template <class> class Model>
const TableEntry& tableEntryOf() {
  return tableEntry(Model<double>{});
}

}  // namespace doublelib
