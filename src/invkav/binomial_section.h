#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 1: A = Fb(r/n,p) solved for p (step-halving search), for n or for r
// (integer searches from normal-approximation starts).
const SectionRecord& binomialSection();

}  // namespace invkav
