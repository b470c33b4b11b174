#pragma once

#include <string_view>

#include "invkav/degrees_of_freedom_search.h"
#include "shell/fractile_table.h"
#include "shell/session.h"

namespace invkav {

// A section whose distribution has one parameter, its degrees of freedom Nu: option 2
// finds Nu for a given A and value of the variable, option 3 prints the fractile table for
// a given Nu. The chi-square and Student sections are this one with their own texts and
// functions.
struct DegreesOfFreedomSection {
  std::string_view menuTitle;
  std::string_view functionsOption;
  std::string_view solveOption;
  std::string_view tableOption;
  std::string_view heading;    // not ended: the dialogue's first line continues it
  std::string_view solveLine;  // "  Calcularemos Nu, dados A y x."
  std::string_view promptA;
  std::string_view promptValue;  // the value of the variable
  bool valueMustBePositive;
  DegreesOfFreedomResult (*search)(float A, float value);
  double (*cdf)(float value, float Nu);
  std::string_view tableLine;  // "  Calcularemos X, dados A y Nu."
  std::string_view title;
  std::string_view columnHeading;
  shell::TableRow (*row)(float Nu, float A);
};

void runDegreesOfFreedomSection(shell::Session& session, const DegreesOfFreedomSection& section);

}  // namespace invkav
