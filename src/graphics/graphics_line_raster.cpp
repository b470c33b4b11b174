#include "graphics/graphics_line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "graphics/graphics_wide_int.h"

namespace platform {

namespace {

using graphics_detail::WideInt;
using Int128 = __int128;

// Largest end coordinate for which every intermediate value of the rasteriser fits into a
// signed 128-bit integer: products of two differences stay below 2^123.
constexpr double kNarrowLimit = 1152921504606846976.0;  // 2^60

template <typename Int>
Int exactValue(double wholeNumber);

template <>
Int128 exactValue<Int128>(double wholeNumber) {
  return static_cast<Int128>(wholeNumber);
}

template <>
WideInt exactValue<WideInt>(double wholeNumber) {
  return WideInt::fromWholeDouble(wholeNumber);
}

template <typename Int>
Int absolute(const Int& value) {
  return value < Int(0) ? -value : value;
}

// First position in [from, to] where a predicate that goes from false to true holds;
// to + 1 when it never does.
template <typename Predicate>
int firstTrue(int from, int to, Predicate holds) {
  int low = from;
  int high = to + 1;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (holds(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// Visits positions first..last of the major axis; `minor` is the minor coordinate at `first`
// and `remainder` = N(first) - minor D, in [0, D). Each step adds N(a + 1) - N(a) = `step`,
// whose size is at most D, so the minor coordinate moves by at most one.
template <typename Int>
void stepAlongMajor(int first, int last, int minor, Int remainder, const Int& step, const Int& denominator, bool rising,
                    bool swapped, const PixelSink& plot) {
  for (int a = first;; ++a) {
    if (swapped) {
      plot(minor, a);
    } else {
      plot(a, minor);
    }
    if (a == last) {
      break;
    }
    remainder = remainder + step;
    if (rising) {
      if (!(remainder < denominator)) {
        remainder = remainder - denominator;
        ++minor;
      }
    } else if (remainder < Int(0)) {
      remainder = remainder + denominator;
      --minor;
    }
  }
}

// Rasterises along the major axis a, with a1 <= a2 and |b2 - b1| <= a2 - a1 (ends whole
// numbers). The minor coordinate at position a is r(a) = floor(N(a) / D) with
// N(a) = 2(a - a1)(b2 - b1) + 2 b1 (a2 - a1) + (a2 - a1) and D = 2 (a2 - a1): the ideal value
// plus one half, floored.
template <typename Int>
void rasteriseAlongMajor(double a1, double b1, double a2, double b2, int majorLimit, int minorLimit, bool swapped,
                         const PixelSink& plot) {
  if (a2 < 0.0 || a1 > static_cast<double>(majorLimit - 1)) {
    return;
  }
  const int low = static_cast<int>(std::max(a1, 0.0));
  const int high = static_cast<int>(std::min(a2, static_cast<double>(majorLimit - 1)));

  const Int startA = exactValue<Int>(a1);
  const Int startB = exactValue<Int>(b1);
  const Int da = exactValue<Int>(a2) - startA;
  const Int db = exactValue<Int>(b2) - startB;
  const Int denominator = Int(2) * da;
  const Int step = Int(2) * db;                                  // N(a + 1) - N(a)
  const Int atZero = startB * denominator + da - startA * step;  // N(0)

  auto numerator = [&](int a) { return atZero + Int(a) * step; };
  // r(a) >= k  <=>  N(a) >= k D
  auto minorAtLeast = [&](int a, int k) { return !(numerator(a) < Int(k) * denominator); };

  const bool rising = !(db < Int(0));
  int first = 0;
  int last = 0;
  if (rising) {
    first = firstTrue(low, high, [&](int a) { return minorAtLeast(a, 0); });
    last = firstTrue(first, high, [&](int a) { return minorAtLeast(a, minorLimit); }) - 1;
  } else {
    first = firstTrue(low, high, [&](int a) { return !minorAtLeast(a, minorLimit); });
    last = firstTrue(first, high, [&](int a) { return !minorAtLeast(a, 0); }) - 1;
  }
  if (first > last) {
    return;
  }

  // The minor coordinate at the first visible position lies on the screen by the choice of
  // `first` and `last`; find it, then step with the exact remainder N(a) - k D in [0, D).
  const int minor = firstTrue(0, minorLimit - 1, [&](int k) { return !minorAtLeast(first, k + 1); });
  const Int remainder = numerator(first) - Int(minor) * denominator;
  // The stepping only needs values up to D, which for ends up to 2^123 away fit 128 bits
  // even when setting up needed the wide integer.
  if constexpr (std::is_same_v<Int, WideInt>) {
    if (denominator.fitsInt128Comfortably()) {
      stepAlongMajor<Int128>(first, last, minor, remainder.toInt128(), step.toInt128(), denominator.toInt128(), rising,
                             swapped, plot);
      return;
    }
  }
  stepAlongMajor<Int>(first, last, minor, remainder, step, denominator, rising, swapped, plot);
}

template <typename Int>
void rasteriseExact(double x1, double y1, double x2, double y2, int width, int height, const PixelSink& plot) {
  const Int dx = exactValue<Int>(x2) - exactValue<Int>(x1);
  const Int dy = exactValue<Int>(y2) - exactValue<Int>(y1);
  const bool xMajor = !(absolute(dx) < absolute(dy));

  double a1 = xMajor ? x1 : y1;
  double b1 = xMajor ? y1 : x1;
  double a2 = xMajor ? x2 : y2;
  double b2 = xMajor ? y2 : x2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int majorLimit = xMajor ? width : height;
  const int minorLimit = xMajor ? height : width;
  if (a1 == a2) {  // both ends are the same point
    if (a1 >= 0.0 && a1 < majorLimit && b1 >= 0.0 && b1 < minorLimit) {
      const int a = static_cast<int>(a1);
      const int b = static_cast<int>(b1);
      xMajor ? plot(a, b) : plot(b, a);
    }
    return;
  }
  rasteriseAlongMajor<Int>(a1, b1, a2, b2, majorLimit, minorLimit, !xMajor, plot);
}

}  // namespace

double roundCoordinate(double value) { return std::nearbyint(value); }

void rasteriseLine(double x1, double y1, double x2, double y2, int width, int height, const PixelSink& plot,
                   LineArithmetic arithmetic) {
  x1 = roundCoordinate(x1);
  y1 = roundCoordinate(y1);
  x2 = roundCoordinate(x2);
  y2 = roundCoordinate(y2);
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    return;
  }
  if (width <= 0 || height <= 0) {
    return;
  }
  const bool narrow = std::fabs(x1) <= kNarrowLimit && std::fabs(y1) <= kNarrowLimit && std::fabs(x2) <= kNarrowLimit &&
                      std::fabs(y2) <= kNarrowLimit;
  if (narrow && arithmetic == LineArithmetic::automatic) {
    rasteriseExact<Int128>(x1, y1, x2, y2, width, height, plot);
  } else {
    rasteriseExact<WideInt>(x1, y1, x2, y2, width, height, plot);
  }
}

}  // namespace platform
