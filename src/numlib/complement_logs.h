#pragma once

namespace numlib {

// ln(1 − A) and −ln(1 − A) for 0 < A < 1, in double precision: they keep their digits for
// areas too small to change 1 − A. The closed-form inverses are written in them.
double logOfComplement(float A);
double minusLogOfComplement(float A);

}  // namespace numlib
