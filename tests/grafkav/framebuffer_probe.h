#pragma once

// Reading the graphics screen in tests: text cells and set pixels.

#include <string>
#include <utility>
#include <vector>

#include "graphics/framebuffer.h"
#include "system/utf8.h"

namespace grafkav_test {

// The characters printed on a row of the graphics screen, trailing blanks removed.
inline std::string textRow(const platform::Framebuffer& fb, int row) {
  std::u32string text;
  for (int col = 1; col <= platform::Framebuffer::kTextCols; ++col) text.push_back(fb.textAt(row, col));
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return platform::encodeUtf8(text);
}

// A row of text built from pieces placed at their 1-based columns.
inline std::string placed(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::u32string row;
  for (const auto& [col, text] : pieces) {
    const std::u32string t = platform::decodeUtf8(text);
    const std::size_t start = static_cast<std::size_t>(col - 1);
    if (row.size() < start + t.size()) row.resize(start + t.size(), U' ');
    row.replace(start, t.size(), t);
  }
  while (!row.empty() && row.back() == U' ') row.pop_back();
  return platform::encodeUtf8(row);
}

// Pixel rows set in the drawing colour in one column, top to bottom.
inline std::vector<int> setRows(const platform::Framebuffer& fb, int x, int colour = 4) {
  std::vector<int> rows;
  for (int y = 0; y < platform::Framebuffer::kHeight; ++y) {
    if (fb.pixel(x, y) == colour) rows.push_back(y);
  }
  return rows;
}

// The same, between two pixel rows (both included).
inline std::vector<int> setRowsBetween(const platform::Framebuffer& fb, int x, int top, int bottom, int colour = 4) {
  std::vector<int> rows;
  for (int y = top; y <= bottom; ++y) {
    if (fb.pixel(x, y) == colour) rows.push_back(y);
  }
  return rows;
}

// The highest ink pixel in a box (columns x0..x1, rows y0..y1): {column, row}, or {-1, -1}.
inline std::pair<int, int> topInk(const platform::Framebuffer& fb, int x0, int x1, int y0, int y1, int colour = 4) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (fb.pixel(x, y) == colour) return {x, y};
    }
  }
  return {-1, -1};
}

// The first and last ink columns of a pixel row between x0 and x1, or {-1, -1}.
inline std::pair<int, int> inkSpanOnRow(const platform::Framebuffer& fb, int row, int x0, int x1, int colour = 4) {
  int first = -1;
  int last = -1;
  for (int x = x0; x <= x1; ++x) {
    if (fb.pixel(x, row) != colour) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

inline constexpr int kInk = 4;
inline constexpr int kPaper = 15;

}  // namespace grafkav_test
