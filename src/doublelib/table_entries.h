#pragma once

#include "doublelib/table_entry.h"

namespace doublelib {

// The entries, one per distribution code.
const TableEntry& binomialTable();             // 1: n, p
const TableEntry& hypergeometricTable();       // 3: n, N, K
const TableEntry& poissonTable();              // 5: m
const TableEntry& standardNormalTable();       // 6
const TableEntry& normalTable();               // 7: µ, σ
const TableEntry& logNormalTable();            // 8: µ*, σ*
const TableEntry& gammaTable();                // 9: r, L
const TableEntry& weibullTable();              // 10: w, ß
const TableEntry& gumbelMinimumTable();        // 11: Θ, ß
const TableEntry& gumbelMaximumTable();        // 12: Θ, ß
const TableEntry& paretoTable();               // 13: Θ, b
const TableEntry& betaTable();                 // 14: a, b
const TableEntry& invertedGammaTable();        // 15: r, lambda
const TableEntry& invertedBetaTable();         // 16: a, b, τ
const TableEntry& chiSquareTable();            // 17: Nu
const TableEntry& studentTable();              // 18: Nu
const TableEntry& fisherSnedecorTable();       // 19: N1, N2
const TableEntry& noncentralChiSquareTable();  // 20: NU, Θ
const TableEntry& noncentralStudentTable();    // 21: NU, Θ (the mean δ of the normal numerator)
const TableEntry& noncentralSnedecorTable();   // 22: N1, N2, Θ

}  // namespace doublelib
