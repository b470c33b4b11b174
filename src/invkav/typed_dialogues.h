#pragma once

// The dialogues of the calculator's sections, made from what each does with its values:
// a solve dialogue reads into an aggregate of its own named fields (A, x, r, ...), a table
// dialogue into its family's parameter struct (model::Gamma<float>, ...). The values are
// unpacked once, here, in the order of the prompts, and the number of prompts is checked
// against the number of fields when the dialogue is made: at compile time.

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "catalogue/models.h"
#include "dialogue/table_file.h"
#include "invkav/section_record.h"

namespace invkav {

namespace detail {

// The fields of a dialogue's aggregate: floats only, one per prompt.
template <class Values>
inline constexpr std::size_t kFieldCount = sizeof(Values) / sizeof(float);

template <class Values>
constexpr bool isValueAggregate() {
  return std::is_aggregate_v<Values> && std::is_trivially_copyable_v<Values> && sizeof(Values) % sizeof(float) == 0;
}

template <class Fn>
struct SolveOf;
template <class Values>
struct SolveOf<ResultLines (*)(const Values&)> {
  using type = Values;
};

template <class Fn>
struct TableOf;
template <class Model>
struct TableOf<dialogue::FractileTable (*)(const Model&, SectionState&)> {
  using type = Model;
};

}  // namespace detail

// The aggregate from the values read, in the order of its fields.
template <class Values>
Values unpackValues(std::span<const float> read) {
  static_assert(detail::isValueAggregate<Values>(), "a dialogue reads into an aggregate of floats");
  return [&]<std::size_t... I>(std::index_sequence<I...>) { return Values{read[I]...}; }
  (std::make_index_sequence<detail::kFieldCount<Values>>());
}

// A dialogue that solves for one quantity: `solve` takes the dialogue's aggregate, whose
// fields are the prompts' values in order (one prompt per field).
template <auto solve, std::size_t N>
Dialogue solveDialogue(std::string_view intro, const Prompt (&prompts)[N]) {
  using Values = typename detail::SolveOf<decltype(solve)>::type;
  static_assert(detail::isValueAggregate<Values>() && detail::kFieldCount<Values> == N,
                "one prompt per field of the dialogue's values, in their order");
  return {.intro = intro, .prompts = {prompts, prompts + N}, .solve = [](std::span<const float> read) {
            return solve(unpackValues<Values>(read));
          }};
}

// A dialogue that prints a fractile table of a family: `table` takes the family's struct.
// The prompts are the catalogue's for its parameters, or, where the dialogue tests less
// than a parameter's domain, the given ones (one per parameter). The table's title is the
// catalogue's heading, and the saved table names the parameters by their symbols.
template <auto table>
dialogue::FractileTable fractileTableOf(std::span<const float> read, SectionState& state) {
  using Model = typename detail::TableOf<decltype(table)>::type;
  const catalogue::Distribution& distribution = catalogue::byCode(Model::kCode);
  dialogue::FractileTable out = table(model::fromValues<Model>(read), state);
  out.title = std::string(distribution.heading);
  out.parameters = dialogue::typedParameters(distribution.parameterList(), read.first(distribution.parameterCount()));
  return out;
}

template <auto table, std::size_t N>
Dialogue tableDialogue(std::string_view intro, const Prompt (&prompts)[N]) {
  using Model = typename detail::TableOf<decltype(table)>::type;
  static_assert(catalogue::byCode(Model::kCode).parameterCount() == N, "one prompt per parameter, in their order");
  return {.intro = intro, .prompts = {prompts, prompts + N}, .table = fractileTableOf<table>};
}

template <auto table>
Dialogue tableDialogue(std::string_view intro) {
  using Model = typename detail::TableOf<decltype(table)>::type;
  std::vector<Prompt> prompts;
  for (const catalogue::Parameter& parameter : catalogue::byCode(Model::kCode).parameterList()) {
    prompts.push_back(dialogue::parameterPrompt(parameter));
  }
  return {.intro = intro, .prompts = prompts, .table = fractileTableOf<table>};
}

}  // namespace invkav
