#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 3: A = Fh(r/n,N,K) solved for K, n, N or r by integer searches from
// normal-approximation starts.
const SectionRecord& hypergeometricSection();

}  // namespace invkav
