/*
 * Holds the sections as a fixed table in code order, each row tying a code to its title, variable
 * letter, prompts and value table. Two compile-time checks compare the rows with the catalogue, so
 * a mismatch stops the build and needs no handling at run time. The two functions at the end then
 * read the table directly: one exposes it whole, the other searches it by code.
 */
#include "catalogue/distributions.h"
#include "parameters/parameter_prompts.h"
#include "doublelib/table_entries.h"
#include "tabkav/table_section.h"

namespace tabkav {

namespace {

namespace p = parameters;

// A code without a section returns to the menu program at once.
constexpr TableSection kSections[] = {
    {.code = 1,
     .name = "DISTRIBUCION BINOMIAL",
     .variable = "r",
     .prompts = p::kBinomial,
     .values = doublelib::binomialTable},
    {.code = 3,
     .name = "DISTRIBUCION HIPERGEOMETRICA",
     .variable = "r",
     .prompts = p::kHypergeometric,
     .values = doublelib::hypergeometricTable},
    {.code = 5,
     .name = "DISTRIBUCION DE POISSON",
     .variable = "r",
     .prompts = p::kPoisson,
     .values = doublelib::poissonTable},
    {.code = 6, .name = "DISTRIBUCION NORMAL ESTANDAR", .variable = "z", .values = doublelib::standardNormalTable},
    {.code = 7, .name = "DISTRIBUCION NORMAL", .variable = "x", .prompts = p::kNormal, .values = doublelib::normalTable},
    {.code = 8,
     .name = "DISTRIBUCION LOG-NORMAL",
     .variable = "x",
     .prompts = p::kLogNormal,
     .values = doublelib::logNormalTable},
    {.code = 9, .name = "DISTRIBUCION GAMMA", .variable = "x", .prompts = p::kGamma, .values = doublelib::gammaTable},
    {.code = 10,
     .name = "DISTRIBUCION DE WEIBULL",
     .variable = "x",
     .prompts = p::kWeibull,
     .values = doublelib::weibullTable},
    {.code = 11,
     .name = "DISTRIBUCION DE GUMBEL DEL MINIMO",
     .variable = "x",
     .prompts = p::kGumbel,
     .values = doublelib::gumbelMinimumTable},
    {.code = 12,
     .name = "DISTRIBUCION DE GUMBEL DEL MAXIMO",
     .variable = "x",
     .prompts = p::kGumbel,
     .values = doublelib::gumbelMaximumTable},
    {.code = 13,
     .name = "DISTRIBUCION DE PARETO",
     .variable = "x",
     .prompts = p::kPareto,
     .values = doublelib::paretoTable},
    {.code = 14, .name = "DISTRIBUCION BETA (0;1)", .variable = "x", .prompts = p::kBeta, .values = doublelib::betaTable},
    {.code = 15,
     .name = "DISTRIBUCION GAMMA INVERTIDA",
     .variable = "x",
     .plotterPrompts = p::kInvertedGamma,
     .values = doublelib::invertedGammaTable},
    {.code = 16,
     .name = "DISTRIBUCION BETA INVERTIDA",
     .variable = "x",
     .plotterPrompts = p::kInvertedBeta,
     .values = doublelib::invertedBetaTable},
    {.code = 17,
     .name = "DISTRIBUCION CHI-CUADRADO",
     .variable = "x",
     .prompts = p::kOneDegreesOfFreedom,
     .values = doublelib::chiSquareTable},
    {.code = 18,
     .name = "DISTRIBUCION DE STUDENT",
     .variable = "t",
     .prompts = p::kOneDegreesOfFreedom,
     .values = doublelib::studentTable},
    {.code = 19,
     .name = "DISTRIBUCION DE FISHER-SNEDECOR",
     .variable = "y",
     .prompts = p::kFisherSnedecor,
     .values = doublelib::fisherSnedecorTable},
    {.code = 20,
     .name = "DISTRIBUCION CHI-CUADRADO EXCENTRICA",
     .variable = "y",
     .prompts = p::kNoncentralChiSquare,
     .values = doublelib::noncentralChiSquareTable},
    {.code = 21,
     .name = "DISTRIBUCION DE STUDENT EXCENTRICA",
     .variable = "y",
     .prompts = p::kNoncentralStudent,
     .values = doublelib::noncentralStudentTable},
    {.code = 22,
     .name = "DISTRIBUCION DE SNEDECOR EXCENTRICA",
     .variable = "y",
     .prompts = p::kNoncentralSnedecor,
     .values = doublelib::noncentralSnedecorTable},
};

// The lambda hands over the code of each row, so the check depends on the codes and their order
// and not on titles or prompts. A row added, removed or moved here needs the matching change in
// the catalogue's table codes.
static_assert(catalogue::matchesActivity(
                  kSections, [](const TableSection& s) { return s.code; }, catalogue::Activity::Tables),
              "the function tables' sections are those of the catalogue's table codes, in its order");

// Each section asks for as many parameters as the catalogue names.
// (The catalogue is walked by code rather than through find(): the sanitizer build cannot fold
// a comparison of a pointer into the catalogue with nullptr at compile time.)
constexpr bool parameterCountsMatch() {
  // Walks the whole catalogue for each row and stops with false at the first row that breaks a
  // rule.
  for (const TableSection& s : kSections) {
    // Starts as false so that a code the catalogue does not contain fails too, and not only one
    // whose parameter count differs.
    bool matched = false;
    for (const catalogue::Distribution& d : catalogue::kDistributions) {
      // The loop runs on after a hit, so if the catalogue held a code twice, the last entry would
      // decide.
      if (d.code == s.code) matched = d.parameterCount() == s.parameterCount();
    }
    if (!matched) return false;
    // A row may fill prompts or plotterPrompts, but not both. Code 15 fills only plotterPrompts
    // and passes; code 6 fills neither and passes as well, provided its parameter count agrees
    // with the catalogue's.
    if (!s.prompts.empty() && !s.plotterPrompts.empty()) return false;
  }
  return true;
}
// Evaluated by the compiler, which is why the function above has to stay constexpr and can use
// only what is constant at compile time.
static_assert(parameterCountsMatch(), "every section asks for the catalogue's parameters, in one dialogue");

}  // namespace

// The array has static storage, so the span, and pointers to its elements, stay valid for the
// whole run.
std::span<const TableSection> tableSections() { return kSections; }

// The pointer returned leads into the table itself, so the caller neither owns nor frees it.
const TableSection* findTableSection(float code) {
  for (const TableSection& section : kSections) {
    // The code is widened to float rather than the argument cut to a whole number: 7.0 finds the
    // row of code 7, while 7.9 finds nothing instead of falling to 7. Whole numbers this small are
    // exact in a float, so the equality test is reliable.
    if (code == static_cast<float>(section.code)) return &section;
  }
  // Also the result for whole codes that have no row, such as 2 and 4.
  return nullptr;
}

}  // namespace tabkav
