#pragma once

// Comparing a computed value with a value written to a given number of digits: the value
// must round to the written digits, that is lie within half a unit of the last written
// digit ("0.3483000" allows ±5E−8, "1.676306e-10" allows ±5E−17).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace numlib_test {

inline double halfUnitOfLastDigit(const std::string& written) {
  const std::size_t e = written.find_first_of("eE");
  const std::string mantissa = written.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::atoi(written.c_str() + e + 1);
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  return 0.5 * std::pow(10.0, exponent - decimals);
}

inline ::testing::AssertionResult matchesDigits(double value, const std::string& written) {
  const double expected = std::strtod(written.c_str(), nullptr);
  const double allowed = halfUnitOfLastDigit(written) * (1.0 + 1e-9);
  if (std::fabs(value - expected) <= allowed) return ::testing::AssertionSuccess();
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.17g does not round to %s (allowed ±%.3g)", value, written.c_str(), allowed);
  return ::testing::AssertionFailure() << buffer;
}

// |value − expected| ≤ allowed, with a readable message.
inline ::testing::AssertionResult within(double value, double expected, double allowed) {
  if (std::fabs(value - expected) <= allowed) return ::testing::AssertionSuccess();
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%.17g differs from %.17g by %.3g (allowed %.3g)", value, expected,
                std::fabs(value - expected), allowed);
  return ::testing::AssertionFailure() << buffer;
}

}  // namespace numlib_test
