/*
 * Links each distribution code of the calculator to the function that gives its section record.
 * findSection lets the catalogue interpret the typed code first and then looks for the resulting
 * whole code in the table. The table holds functions, not records, so listing it runs none of
 * them.
 */
#include "invkav/section_table.h"

#include "catalogue/distributions.h"
#include "invkav/beta_section.h"
#include "invkav/binomial_section.h"
#include "invkav/chi_square_section.h"
#include "invkav/fisher_snedecor_section.h"
#include "invkav/gamma_section.h"
#include "invkav/gumbel_section.h"
#include "invkav/hypergeometric_section.h"
#include "invkav/log_normal_section.h"
#include "invkav/noncentral_chi_square_section.h"
#include "invkav/noncentral_snedecor_section.h"
#include "invkav/noncentral_student_section.h"
#include "invkav/normal_section.h"
#include "invkav/pareto_section.h"
#include "invkav/poisson_section.h"
#include "invkav/standard_normal_section.h"
#include "invkav/student_section.h"
#include "invkav/weibull_section.h"

namespace invkav {

namespace {

// A code without a section returns to the menu program at once.
constexpr SectionEntry kSections[] = {
    {1, binomialSection},
    {3, hypergeometricSection},
    {5, poissonSection},
    {6, standardNormalSection},
    {7, normalSection},
    {8, logNormalSection},
    {9, gammaSection},
    {10, weibullSection},
    {11, gumbelMinimumSection},
    {12, gumbelMaximumSection},
    {13, paretoSection},
    {14, betaSection},
    {17, chiSquareSection},
    {18, studentSection},
    {19, fisherSnedecorSection},
    {20, noncentralChiSquareSection},
    {21, noncentralStudentSection},
    {22, noncentralSnedecorSection},
};

// Checked at compile time: adding, removing or moving a row without the matching change in the
// catalogue stops the build.
static_assert(catalogue::matchesActivity(
                  kSections, [](const SectionEntry& s) { return s.code; }, catalogue::Activity::Calculator),
              "the calculator's sections are those of the catalogue's calculator codes, in its order");

}  // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run.
std::span<const SectionEntry> sectionTable() { return kSections; }

FoundSection findSection(float code) {
  const catalogue::Distribution* distribution = catalogue::find(code);
  if (distribution == nullptr) return {};
  for (const SectionEntry& entry : kSections) {
    // The comparison uses the catalogue's own code, not the typed float. The record's address is
    // kept, so a section function must return an object that outlives the call, as a
    // function-local static does.
    if (entry.code == distribution->code) return {distribution, &entry.section()};
  }
  return {};
}

}  // namespace invkav
