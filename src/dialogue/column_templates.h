#pragma once

#include <string>
#include <string_view>

namespace dialogue {

// The pictures of a fractile table's columns, derived from how the user's own numbers
// look: the area template prints the A column of every table, the value template the x
// column of the normal and log-normal tables.
struct ColumnTemplates {
  std::string area;
  std::string value;
};

// From the first area value A1, the increment h and the reference value m (the
// section's mean, or whatever it holds): each is measured on its free-format text by the
// position p of its point (0 without one) and the count d of characters after it (the
// whole length without one).
ColumnTemplates buildColumnTemplates(float A1, float h, float m);

// The same with m given by its free-format text without the blanks, for a reference value
// that a section holds beyond the single range ("1.5E+50", measured like any other text).
ColumnTemplates buildColumnTemplatesFromText(float A1, float h, std::string_view referenceText);

}  // namespace dialogue
