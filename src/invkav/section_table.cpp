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
constexpr shell::SectionEntry kSections[] = {
    {1, runBinomialSection},
    {3, runHypergeometricSection},
    {5, runPoissonSection},
    {6, runStandardNormalSection},
    {7, runNormalSection},
    {8, runLogNormalSection},
    {9, runGammaSection},
    {10, runWeibullSection},
    {11, runGumbelMinimumSection},
    {12, runGumbelMaximumSection},
    {13, runParetoSection},
    {14, runBetaSection},
    {17, runChiSquareSection},
    {18, runStudentSection},
    {19, runFisherSnedecorSection},
    {20, runNoncentralChiSquareSection},
    {21, runNoncentralStudentSection},
    {22, runNoncentralSnedecorSection},
};

static_assert(catalogue::matchesActivity(
                  kSections, [](const shell::SectionEntry& s) { return s.code; }, catalogue::Activity::Calculator),
              "the calculator's sections are those of the catalogue's calculator codes, in its order");

}  // namespace

std::span<const shell::SectionEntry> sectionTable() { return kSections; }

}  // namespace invkav
