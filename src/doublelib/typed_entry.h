#pragma once

#include <span>

#include "catalogue/models.h"
#include "doublelib/table_entry.h"

namespace doublelib {

// A family's row and limits over its typed struct.
template <template <class> class Model>
using TypedRow = RawRow (*)(const Model<double>& d, double x);
template <template <class> class Model>
using TypedMoments = RawMoments (*)(const Model<double>& d);

// The table entry of a family: the parameters a dialogue read are unpacked once, here, into
// the family's struct, in the catalogue's order, and its code is the struct's.
template <template <class> class Model, TypedRow<Model> row, TypedMoments<Model> moments>
constexpr TableEntry typedEntry(TableKind kind) {
  return {.code = Model<double>::kCode,
          .kind = kind,
          .row = [](const ParameterValues& p, double x) {
            return row(model::fromValues<Model<double>>(std::span<const double>(p)), x);
          },
          .moments = [](const ParameterValues& p) {
            return moments(model::fromValues<Model<double>>(std::span<const double>(p)));
          }};
}

}  // namespace doublelib
