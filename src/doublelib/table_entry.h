#pragma once

#include <array>
#include <limits>

#include "doublelib/table_value.h"

namespace doublelib {

// The parameters of one distribution, in the order its dialogue asks for them.
using ParameterValues = std::array<double, 3>;

// The logarithm of a raw value that gives none.
inline constexpr double kNoLogarithm = std::numeric_limits<double>::quiet_NaN();

enum class TableKind {
  // r, P(r), F(r), G(r), H(r), J(r) at whole r.
  Discrete,
  // x, f(x), F(x), G(x), H(x), J(x).
  FourFunctions,
  // x, f(x), F(x), G(x): no H and J.
  TwoFunctions,
};

// One row of a table. G is the upper tail Pr{X > x} computed as such, so that a far tail
// keeps its digits; H and J are the incomplete moments of order 1 and 2 up to x.
struct Row {
  Value density;  // P(r) for a discrete distribution, f(x) for a continuous one
  Value F;
  Value G;
  Value H;
  Value J;
};

// The limits of H and J as x grows: E[X] and E[X²], empty where they do not exist.
struct Moments {
  Value mean;
  Value meanSquare;
};

// The values side of one distribution's function table. `row` and `moments` are only called
// with parameters that passed every rule and with a finite x; they return NaN or an
// infinity for a value that does not exist, which `tableRow` and `tableMoments` turn into an
// empty Value. A positive H, J or moment beyond the largest double may be given instead by
// its natural logarithm (logH, ...), where the double itself is an infinity; a value below the
// normal doubles becomes a Value of that form.
struct RawRow {
  double density, F, G, H, J;
  double logH = kNoLogarithm, logJ = kNoLogarithm;
};
struct RawMoments {
  double mean, meanSquare;
  double logMean = kNoLogarithm, logMeanSquare = kNoLogarithm;
};

// The values of one distribution's table, over the parameters as its dialogue read them; each
// entry unpacks them once into the family's typed struct (see typed_entry.h).
struct TableEntry {
  int code;
  TableKind kind;
  RawRow (*row)(const ParameterValues& p, double x);
  RawMoments (*moments)(const ParameterValues& p);
};

// True when every parameter, in order and with the ones before it, keeps the catalogue's rules
// for it: a finite value in its domain, whole where it must be, at most its largest.
bool parametersAccepted(const TableEntry& entry, const ParameterValues& p);

// The row at x (a whole r for a discrete distribution). Every value is empty when the
// parameters are not accepted, when x is not finite, or when a discrete r is not whole.
Row tableRow(const TableEntry& entry, const ParameterValues& p, double x);

Moments tableMoments(const TableEntry& entry, const ParameterValues& p);

}  // namespace doublelib
