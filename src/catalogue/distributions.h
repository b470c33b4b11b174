#pragma once

// The catalogue of the suite's 20 distribution codes: the one list from which the menu
// program's list and flags, each program's dispatch, numlib-eval's listing and the tests'
// code lists are derived. A program's own record for a code (a calculator section, a
// density entry, a table entry) carries the code, and a check next to that program's table
// ties its codes to the codes this catalogue says the program serves.

#include <array>
#include <span>

#include "catalogue/distribution.h"

namespace catalogue {

namespace detail {

constexpr Activities kAll = {.calculator = true, .plotter = true, .tables = true};
constexpr Activities kNoPlot = {.calculator = true, .plotter = false, .tables = true};
constexpr Activities kNoCalculator = {.calculator = false, .plotter = true, .tables = true};

}  // namespace detail

inline constexpr std::array<Distribution, 20> kDistributions = {{
    {.code = 1, .name = "Binomial", .parameters = {"n", "p"}, .serves = detail::kNoPlot},
    {.code = 3, .name = "Hipergeométrica", .parameters = {"n", "N", "K"}, .serves = detail::kNoPlot},
    {.code = 5, .name = "Poisson", .parameters = {"m"}, .serves = detail::kNoPlot},
    {.code = 6, .name = "Normal estándar", .parameters = {}, .serves = detail::kAll},
    {.code = 7, .name = "Normal", .parameters = {"µ", "σ"}, .serves = detail::kAll},
    {.code = 8, .name = "Log-normal", .parameters = {"µ*", "σ*"}, .serves = detail::kAll},
    {.code = 9, .name = "Gamma", .parameters = {"r", "L"}, .serves = detail::kAll},
    {.code = 10, .name = "Weibull", .parameters = {"w", "ß"}, .serves = detail::kAll},
    {.code = 11, .name = "Gumbel del mínimo", .parameters = {"Θ", "ß"}, .serves = detail::kAll},
    {.code = 12, .name = "Gumbel del máximo", .parameters = {"Θ", "ß"}, .serves = detail::kAll},
    {.code = 13, .name = "Pareto", .parameters = {"Θ", "b"}, .serves = detail::kAll},
    {.code = 14, .name = "Beta (0;1)", .parameters = {"a", "b"}, .serves = detail::kAll},
    {.code = 15, .name = "Gamma invertida", .parameters = {"r", "lambda"}, .serves = detail::kNoCalculator},
    {.code = 16, .name = "Beta invertida", .parameters = {"a", "b", "τ"}, .serves = detail::kNoCalculator},
    {.code = 17, .name = "Chi-cuadrado", .parameters = {"Nu"}, .serves = detail::kAll},
    {.code = 18, .name = "t de Student", .parameters = {"Nu"}, .serves = detail::kAll},
    {.code = 19, .name = "F de Fisher-Snedecor", .parameters = {"N1", "N2"}, .serves = detail::kAll},
    {.code = 20, .name = "Chi-cuadrado excéntrica", .parameters = {"NU", "Θ"}, .serves = detail::kNoPlot},
    {.code = 21, .name = "Student excéntrica", .parameters = {"NU", "Θ"}, .serves = detail::kNoPlot},
    {.code = 22, .name = "Snedecor excéntrica", .parameters = {"N1", "N2", "Θ"}, .serves = detail::kNoPlot},
}};

inline constexpr std::span<const Distribution> distributions() { return kDistributions; }

// The entry whose code equals the single-precision code exactly (6.5 names none), or
// nullptr.
constexpr const Distribution* find(float code) {
  for (const Distribution& d : kDistributions) {
    if (code == static_cast<float>(d.code)) return &d;
  }
  return nullptr;
}

// How many codes the activity serves.
constexpr std::size_t countServedBy(Activity activity) {
  std::size_t count = 0;
  for (const Distribution& d : kDistributions) count += d.servedBy(activity) ? 1 : 0;
  return count;
}

// True when `codes` are exactly the codes the activity serves, in the catalogue's order: the
// check a program's own table of records passes (at compile time where it can), so that a
// code cannot be added there and missed here, or the other way round.
template <class Records, class CodeOf>
constexpr bool matchesActivity(const Records& records, CodeOf codeOf, Activity activity) {
  std::size_t next = 0;
  for (const Distribution& d : kDistributions) {
    if (!d.servedBy(activity)) continue;
    if (next >= std::size(records) || codeOf(records[next]) != d.code) return false;
    ++next;
  }
  return next == std::size(records);
}

}  // namespace catalogue
