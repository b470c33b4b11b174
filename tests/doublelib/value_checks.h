#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "doublelib/table_entry.h"

namespace doublelib_test {

inline constexpr doublelib::Value kNone = std::nullopt;

// Agreement of a table value with its reference: both without a value, or both with values
// whose difference is at most `tolerance` times the reference (exactly equal for a reference
// of 0).
inline testing::AssertionResult matches(const doublelib::Value& actual, const doublelib::Value& expected, double tolerance) {
  if (!expected) {
    if (!actual) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected no value, got " << *actual;
  }
  if (!actual) return testing::AssertionFailure() << "expected " << *expected << ", got no value";
  const double error = std::fabs(*actual - *expected);
  if (error <= tolerance * std::fabs(*expected)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected " << *expected << ", got " << *actual << " (relative error "
                                     << error / std::fabs(*expected) << ", tolerance " << tolerance << ")";
}

}  // namespace doublelib_test
