#include "invkav/section_table.h"

#include "invkav/binomial_section.h"
#include "invkav/hypergeometric_section.h"
#include "invkav/poisson_section.h"

namespace invkav {

namespace {

// Sections are added here as they are built; a code without a section returns to the
// menu program at once.
constexpr shell::SectionEntry kSections[] = {
    {1, runBinomialSection},
    {3, runHypergeometricSection},
    {5, runPoissonSection},
};

}  // namespace

std::span<const shell::SectionEntry> sectionTable() { return kSections; }

}  // namespace invkav
