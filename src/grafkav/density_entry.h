#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include "catalogue/distributions.h"
#include "catalogue/models.h"
#include "dialogue/prompt.h"
#include "grafkav/graph_curves.h"
#include "grafkav/graph_maps.h"
#include "numlib/density_constant.h"

namespace grafkav {

// The most parameters a distribution has.
inline constexpr std::size_t kMostParameters = std::tuple_size_v<decltype(catalogue::Distribution::parameters)>;

// One parameter the plotter asks for: the catalogue parameter its value fills, the prompt's
// own text where it differs from the catalogue's (empty: the catalogue's), the empty lines
// after it, the notice of a value asked for again in place, and the text that stands before
// the value in the legend's parameter line. The values it accepts are the parameter's
// domain in the catalogue.
struct PlotterParameter {
  const catalogue::Parameter* fills = nullptr;
  std::string_view text = {};
  int emptyLines = 1;
  float askAgainBelow = -std::numeric_limits<float>::infinity();
  std::string_view noticeLabel = {};
  std::string_view notice = {};
  std::string_view legend = {};
};

// One quantile item of the legend's row 17: "X(", p, closing text, the p-fractile.
struct QuantileItem {
  float probability = 0.0f;
  std::string_view closing = {};
  // The fractile, in double: the item prints its true digits.
  double value = 0.0;
  // Where above 0, the value in free format with at most this many significant digits
  // instead of its label picture.
  int freeFormatDigits = 0;
};

// One graph: the parameters typed, held in the catalogue's order of the distribution's
// parameters, and what the entry works out from them.
struct Graph {
  std::array<float, kMostParameters> values{};
  float pi = 0.0f;
  float L = 0.0f;
  float U = 0.0f;
  // Peak density: the density drawn 120 pixels above the base line.
  float M = 0.0f;
  // The density's normalising constant, where the entry has one, and its logarithm (for
  // the densities whose parts leave the double range).
  numlib::DensityConstant C{};
  // Pixels per unit of density where the entry scales its heights itself (the beta (0;1)).
  float heightScale = 0.0f;
  // The value shown on the vertical axis where it is not the peak density M.
  std::optional<float> axisLabel{};
  std::array<QuantileItem, 2> items{};
  int itemCount = 0;

  void addItem(QuantileItem item) { items[static_cast<std::size_t>(itemCount++)] = item; }
  float axisValue() const { return axisLabel.value_or(M); }
};

enum class AxesForm { Standard, ZeroCentred, Dotted, Beta };
enum class CurveForm { Points, Joined, ClippedJoined, ClippedJoinedWithPoints };
enum class PointPass { None, BelowTop, All };
enum class MarksForm { Standard, Integer, Beta };

// How an entry's graph looks: the legend's name (row 15), the heading where the plotter
// words it otherwise than the catalogue (empty: the catalogue's), the frame variants (the
// most common ones by default) and how a quantile item opens ("X(", or "T(" for the
// Student t).
struct GraphLook {
  std::string_view name = {};
  std::string_view heading = {};
  AxesForm axes = AxesForm::Standard;
  CurveForm curve = CurveForm::Joined;
  int firstStep = 1;
  PointPass pointPass = PointPass::None;
  MarksForm marks = MarksForm::Standard;
  std::string_view itemOpening = "X(";
};

// A catalogue entry of the plotter: what its screens add to the catalogue's distribution of
// the same code. The parameters are asked in the entry's order; compute works out L, U, M
// and the legend's items from the family's struct; height gives the curve's height in
// pixels at an abscissa.
struct DensityEntry {
  int code = 0;
  std::span<const PlotterParameter> parameters = {};
  void (*compute)(Graph& g) = nullptr;
  HeightFunction (*height)(const Graph& g) = nullptr;
  GraphLook look = {};
};

// The catalogue's distribution of an entry.
const catalogue::Distribution& distributionOf(const DensityEntry& entry);

// The heading of an entry's screens, without indentation.
std::string_view headingOf(const DensityEntry& entry);

// The place of a parameter among the catalogue's parameters of a distribution (by its
// symbol), or the count of them when it is none of them.
constexpr std::size_t slotOf(const catalogue::Distribution& d, const catalogue::Parameter& p) {
  const std::span<const catalogue::Parameter> list = d.parameterList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].symbol == p.symbol) return i;
  }
  return list.size();
}

// True when the plotter's parameters of a code fill each of the catalogue's parameters once.
constexpr bool asksEachParameterOnce(std::span<const PlotterParameter> asked, int code) {
  const catalogue::Distribution& d = catalogue::byCode(code);
  if (asked.size() != d.parameterCount()) return false;
  std::array<int, kMostParameters> filled{};
  for (const PlotterParameter& p : asked) {
    const std::size_t slot = slotOf(d, *p.fills);
    if (slot >= d.parameterCount() || ++filled[slot] > 1) return false;
  }
  return true;
}

// The family struct that an entry's formula takes first.
template <class Function>
struct FamilyOfFormula;
template <class Result, class Model, class... Rest>
struct FamilyOfFormula<Result (*)(const Model&, Rest...)> {
  using type = Model;
};

// The family's struct of a graph, unpacked from its values.
template <class Model>
Model familyOf(const Graph& g) {
  return model::fromValues<Model>(std::span<const float>(g.values));
}

// An entry's compute from its formula over the family's struct: void compute(const Model&,
// Graph&).
template <auto Compute>
void computeFor(Graph& g) {
  using Model = typename FamilyOfFormula<decltype(Compute)>::type;
  Compute(familyOf<Model>(g), g);
}

// An entry's height from its own formula: float height(const Model&, const Graph&, float x).
template <auto Height>
HeightFunction heightFor(const Graph& g) {
  using Model = typename FamilyOfFormula<decltype(Height)>::type;
  return [m = familyOf<Model>(g), &g](float x) { return Height(m, g, x); };
}

// The height of an entry's density at x, as heightFor takes it.
template <auto Density>
float heightOfDensity(const typename FamilyOfFormula<decltype(Density)>::type& m, const Graph& g, float x) {
  return heightOf(Density(m, g, x), g.M);
}

// The height H = 120·f(x)/M of an entry's density: double density(const Model&, const
// Graph&, float x).
template <auto Density>
HeightFunction heightOverPeak(const Graph& g) {
  return heightFor<heightOfDensity<Density>>(g);
}

// The entry of a family from its formulas over the family's struct (compute, and height as
// heightFor or heightOverPeak make it) and its parameters and look; the code is the
// family's.
template <auto Compute, auto Height>
DensityEntry plottedDensity(std::span<const PlotterParameter> parameters, const GraphLook& look) {
  using Model = typename FamilyOfFormula<decltype(Compute)>::type;
  return {
      .code = Model::kCode, .parameters = parameters, .compute = computeFor<Compute>, .height = Height, .look = look};
}

}  // namespace grafkav
