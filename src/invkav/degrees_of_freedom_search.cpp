#include "invkav/degrees_of_freedom_search.h"

#include <cmath>

#include "numlib/normal_quantile.h"
#include "shell/free_format.h"

namespace invkav {

float startFractile(float A) {
  const float z = numlib::normalQuantile(A);
  return std::isnan(z) ? -8.0f : z;
}

numlib::SearchSettings degreesOfFreedomSettings(float start, float step, numlib::Trend trend) {
  numlib::SearchSettings s;
  s.start = start;
  s.step = step;
  s.tolerance = kDegreesOfFreedomTolerance;
  s.toleranceTest = numlib::ToleranceTest::AtTopOfLoop;
  s.stopRule = numlib::StopRule::Below;
  s.differences = numlib::Differences::Double;
  s.trend = trend;
  s.maxEvaluations = kDegreesOfFreedomEvaluationBound;
  return s;
}

std::string outcomeLine(const DegreesOfFreedomResult& result, std::string_view name, std::string_view function) {
  using numlib::SearchOutcome;
  const std::string letter(name);
  const std::string fn(function);
  const std::string walked = "No se encontró solución: " + fn + (result.stayedAbove ? " > A" : " < A") + " desde " +
                             letter + " = " + shell::freeFormatText(result.walkStart) + " hasta " + letter + " = " +
                             shell::freeFormatText(result.walkEnd) + ".";
  const std::string noStart =
      result.noStartWhy.empty() ? "la estimación inicial de " + letter + " no tiene valor" : result.noStartWhy;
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
      {SearchOutcome::OutOfRange, walked},
      {SearchOutcome::NoStart, "No se encontró solución: " + noStart + "."},
      {SearchOutcome::BelowResolution,
       "No se puede dar " + letter + ": es menor que .002, la precisión de la búsqueda."},
      {SearchOutcome::Constant, std::string("No hay solución") + (result.levelIsConstant ? " única" : "") + ": " +
                                    result.constant + " para todo " + letter + "."},
      {SearchOutcome::OutsideRange,
       "No hay solución: " + fn + " está siempre entre " + result.rangeLow + " y " + result.rangeHigh + "."},
  };
  for (const auto& entry : kLines) {
    if (entry.outcome == result.outcome) return entry.line;
  }
  return {};
}

}  // namespace invkav
