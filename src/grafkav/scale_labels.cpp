#include "grafkav/scale_labels.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "dialogue/picture_format.h"
#include "dialogue/wide_quantity.h"
#include "grafkav/label_picture.h"

namespace grafkav {

namespace {

constexpr int kSignificantDigits = 7;
constexpr int kMostDecimals = 7;

// The number a label shows, "%" and blanks left out; NaN for a text of asterisks.
double shownValue(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != '%' && c != ' ') digits += c;
  }
  if (digits.find_first_of("0123456789") == std::string::npos) return std::nan("");
  return std::stod(digits);
}

// The neighbouring labels that show the same number.
int alikeNeighbours(const std::vector<std::string>& texts) {
  int alike = 0;
  for (std::size_t k = 1; k < texts.size(); ++k) {
    if (shownValue(texts[k - 1]) == shownValue(texts[k])) ++alike;
  }
  return alike;
}

// v with d decimals (half away from zero), a 0 before the point below 1.
std::string withDecimals(double v, int d) {
  std::string picture(9, '#');
  if (d > 0) picture += "." + std::string(static_cast<std::size_t>(d), '#');
  return dialogue::withoutBlanks(dialogue::formatPicture(picture, v));
}

}  // namespace

int significantDigits(std::string_view text) {
  int count = 0;
  bool started = false;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    if (c != '0') started = true;
    if (started) ++count;
  }
  return count;
}

std::vector<std::string> scaleLabelTexts(const std::vector<double>& values) {
  std::vector<std::string> best;
  // The picture is that of the value as a single holds it; the digits are the value's own.
  for (double v : values) best.push_back(dialogue::formatPicture(chooseLabelPicture(static_cast<float>(v)), v));
  int bestAlike = alikeNeighbours(best);
  // More decimals, as long as every label still fits: the first that tells every
  // neighbour apart, or else the one that tells the most apart (the pictures themselves
  // where none does better).
  for (int d = 0; d <= kMostDecimals && bestAlike > 0; ++d) {
    std::vector<std::string> fixed;
    for (double v : values) {
      std::string text = withDecimals(v, d);
      if (!std::isfinite(v) || text.size() > kWidestScaleLabel || significantDigits(text) > kSignificantDigits) {
        return best;
      }
      fixed.push_back(std::move(text));
    }
    const int alike = alikeNeighbours(fixed);
    if (alike < bestAlike) {
      best = std::move(fixed);
      bestAlike = alike;
    }
  }
  return best;
}

}  // namespace grafkav
