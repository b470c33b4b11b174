#pragma once

#include <string>

namespace shell {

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

}  // namespace shell
