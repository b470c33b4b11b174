#include "grafkav/graph_legend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue/free_format.h"
#include "grafkav/parameter_dialogue.h"
#include "grafkav/scale_labels.h"

namespace grafkav {

namespace {

constexpr int kLegendColumn = 10;

// Free format shows at most 7 significant digits of a single.
constexpr int kMostFreeFormatDigits = 7;

// v rounded to `digits` significant digits, as decimal digits and exponent.
std::string rounded(double v, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
  return text;
}

}  // namespace

std::string freeFormatWithDigits(double v, int digits) {
  // Six digits always come back from the single they are rounded to, seven not always
  // (9.999999E+09 and 1.000000E+10 are the same single): then one fewer is shown.
  for (int shown = std::min(digits, kMostFreeFormatDigits);; --shown) {
    const std::string text = rounded(v, shown);
    const float single = static_cast<float>(std::strtod(text.c_str(), nullptr));
    if (shown == 1 || rounded(single, shown) == text) return dialogue::freeFormat(single);
  }
}

int freeFormatDigitsOf(float v) {
  const std::string text = dialogue::freeFormatText(v);
  return std::max(significantDigits(text.substr(0, text.find('E'))), 1);
}

void drawLegend(platform::Framebuffer& fb, const DensityEntry& entry, const Graph& g) {
  fb.locate(15, kLegendColumn);
  fb.print(entry.look.name);
  fb.newline();

  if (!entry.parameters.empty()) {
    fb.locate(16, kLegendColumn);
    for (const PlotterParameter& parameter : entry.parameters) {
      fb.print(parameter.legend);
      fb.print(dialogue::freeFormat(valueOf(entry, parameter, g)));
    }
    fb.newline();
  }

  if (g.itemCount > 0) {
    // The fractiles in their label pictures, told apart as the scale's labels are where
    // the pictures would show both as the same number.
    std::vector<double> values;
    for (int k = 0; k < g.itemCount; ++k) values.push_back(g.items[static_cast<std::size_t>(k)].value);
    const std::vector<std::string> texts = scaleLabelTexts(values);
    fb.locate(17, kLegendColumn);
    for (int k = 0; k < g.itemCount; ++k) {
      const QuantileItem& item = g.items[static_cast<std::size_t>(k)];
      if (k > 0) fb.print("   ");
      fb.print(entry.look.itemOpening);
      fb.print(dialogue::freeFormat(item.probability));
      fb.print(item.closing);
      fb.print(item.freeFormatDigits > 0 ? freeFormatWithDigits(item.value, item.freeFormatDigits)
                                         : texts[static_cast<std::size_t>(k)]);
    }
    fb.newline();
  }
}

}  // namespace grafkav
