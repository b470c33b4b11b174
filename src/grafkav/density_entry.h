#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalogue/domain.h"
#include "dialogue/prompt.h"

namespace grafkav {

// One parameter the dialogue of an entry asks for.
using Prompt = dialogue::Prompt;

// One quantile item of the legend's row 17: "X(", p, closing text, the end of the range.
struct QuantileItem {
  float probability = 0.0f;
  std::string_view closing = {};
  float value = 0.0f;
  // The value in free format instead of its label picture.
  bool freeFormatValue = false;
};

// One graph: the parameters typed, in the order asked, and what the entry works out from
// them.
struct Graph {
  std::array<float, 3> p{};
  float pi = 0.0f;
  float L = 0.0f;
  float U = 0.0f;
  // Peak density: the density drawn 120 pixels above the base line.
  float M = 0.0f;
  // The density's normalising constant, where the entry has one, and its logarithm (for
  // the densities whose parts leave the double range).
  double C = 0.0;
  double logC = 0.0;
  // Pixels per unit of density where the entry scales its heights itself (the beta (0;1)).
  float heightScale = 0.0f;
  // The value shown on the vertical axis.
  float axisLabel = 0.0f;
  std::array<QuantileItem, 2> items{};
  int itemCount = 0;

  void addItem(QuantileItem item) { items[static_cast<std::size_t>(itemCount++)] = item; }
};

enum class AxesForm { Standard, ZeroCentred, Dotted, Beta };
enum class CurveForm { Points, Joined, ClippedJoined, ClippedJoinedWithPoints };
enum class PointPass { None, BelowTop, All };
enum class MarksForm { Standard, Integer, Beta };

// A catalogue entry: the texts, dialogue and frame variants of one density, its range and
// peak (compute) and its curve's height (height).
struct DensityEntry {
  int code;
  std::string_view menuHeading;      // above the plot menu, indented
  std::string_view dialogueHeading;  // above the dialogue
  std::span<const Prompt> prompts;
  // Works out L, U, M, the axis label and the quantile items from g.p and g.pi; false when
  // they have no value (the cycle then starts over without a message).
  bool (*compute)(Graph& g);
  // Height in pixels of the curve at abscissa x.
  float (*height)(const Graph& g, float x);
  AxesForm axes;
  CurveForm curve;
  int firstStep;
  PointPass pointPass;
  MarksForm marks;
  std::string_view name;  // legend row 15
  // Legend row 16: each text is followed by the parameter of the same place.
  std::span<const std::string_view> parameterTexts;
  // How a quantile item opens: "X(", or "T(" for the Student t.
  std::string_view itemOpening = "X(";
};

}  // namespace grafkav
