#pragma once

// The double-precision library (doublelib): the values of the suite's programs of its own
// design — the function tables (TABKAV) and the probabilities — over Boost.Math, with inputs
// held in double from the dialogue on. Its promise is the true value to the 7 significant
// digits those programs print (and beyond where Boost gives it): an upper tail is its own
// function, never 1 − F, so that a far tail keeps its digits; a value that does not exist, or
// that the library cannot give to its digits, is empty rather than a NaN, an infinity or a
// number with false digits; each parameter's limits (the catalogue's `largest`) are where
// that promise ends. Where Boost is slow or loses digits, a form of the library's own takes
// over, with the reason beside it.
//
// The other library, src/numlib, keeps the calculator's and the plotter's specified
// single-precision algorithms bit for bit, because their stated values rest on them; it is
// not the place for true digits, and this one is not the place for specified roundings. Each
// is the other's oracle: a test holds numlib against this library within numlib's honest
// error.

#include "doublelib/table_catalogue.h"
#include "doublelib/table_entry.h"
