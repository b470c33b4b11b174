#include "invkav/section_table.h"

#include "invkav/chi_square_section.h"
#include "invkav/fisher_snedecor_section.h"
#include "invkav/noncentral_chi_square_section.h"
#include "invkav/noncentral_snedecor_section.h"
#include "invkav/noncentral_student_section.h"
#include "invkav/student_section.h"

namespace invkav {

namespace {

// Sections are added here as they are built; a code without a section returns to the
// menu program at once.
constexpr shell::SectionEntry kSections[] = {
    {17, runChiSquareSection},
    {18, runStudentSection},
    {19, runFisherSnedecorSection},
    {20, runNoncentralChiSquareSection},
    {21, runNoncentralStudentSection},
    {22, runNoncentralSnedecorSection},
};

}  // namespace

std::span<const shell::SectionEntry> sectionTable() { return kSections; }

}  // namespace invkav
