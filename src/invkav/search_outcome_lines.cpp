/*
 * Turns the outcome of a search that gave no value into the Spanish line that explains it. The
 * wording lives in one table of templates; outcomeLine picks a row through rowOf, by search and
 * outcome, and filled then puts the facts of that search into the braces. A fact the caller left
 * unset is still filled in with its default, so a row should name only facts its search supplies.
 * An empty string means there is nothing to say: the search succeeded, or the table has no row for
 * the outcome.
 */
#include "invkav/search_outcome_lines.h"

#include <array>
#include <cmath>
#include <utility>

#include "dialogue/free_format.h"

namespace invkav {

namespace {

using numlib::SearchOutcome;
using Search = OutcomeSearch;

// The line of a walk that met no crossing, and of what holds for every value.
constexpr std::string_view kWalked =
    "No se encontró solución: {function}{side} desde {name} = {start} hasta {name} = {end}.";
constexpr std::string_view kThroughout = "No hay solución{unique}: {constant} para todo {name}{condition}.";
constexpr std::string_view kNoValue = "No se puede calcular {function}: {noValueWhy}.";
// {why} where the search says no more.
constexpr std::string_view kNoEstimate = "la estimación inicial de {name} no tiene valor";

// A std::nullopt row serves the outcomes its search does not list. Parameter has no such row, so
// an outcome missing there yields an empty line, and a new one needs a row of its own.
constexpr OutcomeLine kLines[] = {
    {Search::Parameter, SearchOutcome::Undefined,
     "No se encontró solución: {function} no se puede calcular con estos valores."},
    {Search::Parameter, SearchOutcome::Stalled, kWalked},
    {Search::Parameter, SearchOutcome::NoCrossing, kWalked},
    {Search::Parameter, SearchOutcome::StartBeyondRoot, kWalked},
    {Search::Parameter, SearchOutcome::EvaluationBound, kWalked},
    {Search::Parameter, SearchOutcome::OutOfRange, "No se encontró solución: {name} es mayor que {end}."},
    {Search::Parameter, SearchOutcome::NoStart, "No se encontró solución: {why}."},
    {Search::Parameter, SearchOutcome::BelowResolution,
     "No se puede dar {name}: es menor que .002, la precisión de la búsqueda."},
    {Search::Parameter, SearchOutcome::Constant, kThroughout},
    {Search::Parameter, SearchOutcome::OutsideRange, "No hay solución: {function} está siempre entre {low} y {high}."},

    {Search::GammaShape, SearchOutcome::Constant,
     "No hay solución: L·x es tan pequeño que {function} = 0 para todo {name}."},
    {Search::GammaShape, SearchOutcome::StartBeyondRoot,
     "No se puede calcular {name}: {function} no pasa de A ni para {name} muy pequeño."},
    {Search::GammaShape, std::nullopt,
     "No se puede calcular {name}: {function} no tiene valor para formas {name} tan grandes."},

    {Search::BinomialProbability, SearchOutcome::Constant,
     "No hay solución: {function} = 1 para todo {name} cuando r = n."},
    {Search::BinomialProbability, SearchOutcome::Undefined, kNoValue},
    {Search::BinomialProbability, std::nullopt, "No hay solución: {function} no llega a A para ningún {name}."},

    {Search::WholeNumber, SearchOutcome::OutOfRange,
     "No se puede resolver: {name} {passes} {limit} (límite de la simple precisión)."},
    {Search::WholeNumber, SearchOutcome::Constant, kThroughout},
    {Search::WholeNumber, std::nullopt, kNoValue},
};

struct Slot {
  std::string_view key;
  std::string value;
};

// The text with every {key} of `slots` replaced by its value; a brace without a known key
// stays as it stands.
template <std::size_t N>
std::string filled(std::string_view text, const std::array<Slot, N>& slots) {
  std::string out;
  // The body advances the index itself: past the whole slot after a replacement, otherwise by one
  // character.
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '{') {
      for (const Slot& s : slots) {
        // The brace right after the key is part of the match, so a key that is only the beginning
        // of a longer one is not taken for it. The substr start cannot pass the end of the text,
        // because compare has already found the whole key there; at the very end it gives an empty
        // piece, which is no match.
        if (text.compare(i + 1, s.key.size(), s.key) == 0 && text.substr(i + 1 + s.key.size(), 1) == "}") {
          out += s.value;
          // The 2 stands for the braces: {name} moves the index by 6. The inserted value is not
          // scanned again, so braces inside it would be printed as they are.
          i += s.key.size() + 2;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

// An exact match wins wherever it stands in the table, because the catch-all row is only
// remembered until the loop ends. Null when the search has neither.
const OutcomeLine* rowOf(Search search, SearchOutcome outcome) {
  const OutcomeLine* otherwise = nullptr;
  for (const OutcomeLine& row : kLines) {
    if (row.search != search) continue;
    // An empty optional never equals an outcome, so a catch-all row cannot be returned here.
    if (row.outcome == outcome) return &row;
    if (!row.outcome) otherwise = &row;
  }
  return otherwise;
}

}  // namespace

std::span<const OutcomeLine> outcomeLines() { return kLines; }

std::string outcomeLine(OutcomeSearch search, SearchOutcome outcome, const OutcomeFacts& facts, std::string_view name,
                        std::string_view function) {
  // Tested before the lookup: otherwise the catch-all row of a search such as WholeNumber would
  // report a failure for a value that was found.
  if (outcome == SearchOutcome::Found) return {};
  const OutcomeLine* row = rowOf(search, outcome);
  if (!row) return {};
  // kNoEstimate has a {name} of its own, and filled makes a single pass, so that text has to be
  // completed with this small array before it can serve as the value of {why}.
  const std::array<Slot, 1> letter = {{{"name", std::string(name)}}};
  const std::array<Slot, 14> slots = {{
      {"name", std::string(name)},
      {"function", std::string(function)},
      {"side", facts.walk.stayedAbove ? " > A" : " < A"},
      {"start", dialogue::freeFormatText(facts.walk.start)},
      {"end", dialogue::freeFormatText(facts.walk.end)},
      {"unique", facts.levelIsConstant ? " única" : ""},
      {"constant", facts.constant},
      {"condition", facts.condition},
      {"low", facts.rangeLow},
      {"high", facts.rangeHigh},
      {"why", facts.noStartWhy.empty() ? filled(kNoEstimate, letter) : facts.noStartWhy},
      // The limits are whole numbers of up to eight digits: written out in full.
      {"limit", std::to_string(std::llround(facts.limit))},
      {"passes", facts.upwards ? "pasaría de" : "bajaría de"},
      {"noValueWhy", facts.noValueWhy},
  }};
  return filled(row->text, slots);
}

}  // namespace invkav
