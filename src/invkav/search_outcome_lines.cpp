#include "invkav/search_outcome_lines.h"

#include "shell/free_format.h"

namespace invkav {

std::string outcomeLine(numlib::SearchOutcome outcome, const OutcomeFacts& facts, std::string_view name,
                        std::string_view function) {
  using numlib::SearchOutcome;
  const std::string letter(name);
  const std::string fn(function);
  const std::string walked = "No se encontró solución: " + fn + (facts.stayedAbove ? " > A" : " < A") + " desde " +
                             letter + " = " + shell::freeFormatText(facts.walkStart) + " hasta " + letter + " = " +
                             shell::freeFormatText(facts.walkEnd) + ".";
  const std::string noStart =
      facts.noStartWhy.empty() ? "la estimación inicial de " + letter + " no tiene valor" : facts.noStartWhy;
  // Every outcome and its line.
  const struct {
    SearchOutcome outcome;
    std::string line;
  } kLines[] = {
      {SearchOutcome::Found, ""},
      {SearchOutcome::Undefined, "No se encontró solución: " + fn + " no se puede calcular con estos valores."},
      {SearchOutcome::Stalled, walked},
      {SearchOutcome::NoCrossing, walked},
      {SearchOutcome::StartBeyondRoot, walked},
      {SearchOutcome::EvaluationBound, walked},
      {SearchOutcome::OutOfRange,
       "No se encontró solución: " + letter + " es mayor que " + shell::freeFormatText(facts.walkEnd) + "."},
      {SearchOutcome::NoStart, "No se encontró solución: " + noStart + "."},
      {SearchOutcome::BelowResolution,
       "No se puede dar " + letter + ": es menor que .002, la precisión de la búsqueda."},
      {SearchOutcome::Constant, std::string("No hay solución") + (facts.levelIsConstant ? " única" : "") + ": " +
                                    facts.constant + " para todo " + letter + "."},
      {SearchOutcome::OutsideRange,
       "No hay solución: " + fn + " está siempre entre " + facts.rangeLow + " y " + facts.rangeHigh + "."},
  };
  for (const auto& entry : kLines) {
    if (entry.outcome == outcome) return entry.line;
  }
  return {};
}

}  // namespace invkav
