/*
 * Derives '#' pictures for table columns from the printed form of the numbers, not from their
 * values. Both entry points share one path: buildColumnTemplates only turns m into text first.
 */
#include "dialogue/column_templates.h"

#include <algorithm>

#include "dialogue/free_format.h"

namespace dialogue {

namespace {

struct Measure {
  int p;  // 1-based position of the first ".", 0 when there is none
  int d;  // characters after the point, or the whole length without a point
  int length;
};

Measure measure(std::string_view text) {
  const auto point = text.find('.');
  const int length = static_cast<int>(text.size());
  // ".25" gives p = 1 and d = 2; "10" gives p = 0 and d = 2, its whole length.
  const int p = point == std::string::npos ? 0 : static_cast<int>(point) + 1;
  return Measure{p, length - p, length};
}

Measure measure(float v) { return measure(freeFormatText(v)); }

}  // namespace

ColumnTemplates buildColumnTemplates(float A1, float h, float m) {
  return buildColumnTemplatesFromText(A1, h, freeFormatText(m));
}

ColumnTemplates buildColumnTemplatesFromText(float A1, float h, std::string_view referenceText) {
  const Measure a = measure(A1);
  const Measure b = measure(h);
  // The maxima are taken separately, so they may come from different numbers: ".05" and "10" give
  // P = 1 and D = 2, hence "##.##".
  const int P = std::max(a.p, b.p);
  const int D = std::max(a.d, b.d);

  ColumnTemplates out;
  if (P == 0) {
    out.area.assign(static_cast<std::size_t>(D + 1), '#');
  } else {
    out.area.assign(static_cast<std::size_t>(P + 1), '#');
    out.area += '.';
    out.area.append(static_cast<std::size_t>(D), '#');
  }

  const Measure c = measure(referenceText);
  // Without a point the whole length serves on both sides: "10" gives "###.##".
  const int p3 = c.p == 0 ? c.length : c.p;
  out.value.assign(static_cast<std::size_t>(p3 + 1), '#');
  out.value += '.';
  out.value.append(static_cast<std::size_t>(c.d), '#');
  return out;
}

}  // namespace dialogue
