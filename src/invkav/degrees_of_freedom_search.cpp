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

std::string failedSearchLine(const numlib::SearchResult& result, std::string_view name, std::string_view function,
                             float start) {
  const std::string fn(function);
  const std::string letter(name);
  if (result.outcome == numlib::SearchOutcome::Undefined) {
    return "No se encontró solución: " + fn + " no se puede calcular con estos valores.";
  }
  // The walk went on without meeting A: say where it went and on which side of A the
  // function stayed.
  const char* side = result.difference < 0 ? " > A" : " < A";
  return "No se encontró solución: " + fn + side + " desde " + letter + " = " + shell::freeFormatText(start) +
         " hasta " + letter + " = " + shell::freeFormatText(result.position) + ".";
}

std::string startlessLine(std::string_view name) {
  return "No se encontró solución: la estimación inicial de " + std::string(name) + " no tiene valor.";
}

std::string belowResolutionLine(std::string_view name) {
  const std::string letter(name);
  return "No se puede dar " + letter + ": es menor que .002, la precisión de la búsqueda.";
}

}  // namespace invkav
