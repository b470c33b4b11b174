#pragma once

// A value together with the amount of work it took: series terms for a distribution
// function, evaluations of the distribution function for a quantile. The library's plain
// functions return only the value; the counted forms exist so that tests can put a bound
// on the work of every call without timing anything.

namespace numlib {

template <class T>
struct Counted {
  T value;
  long work;
};

}  // namespace numlib
