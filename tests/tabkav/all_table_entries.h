#pragma once

// The table entries of the 20 codes, for the tests that go over every one of them. (The suite's
// catalogue of codes will take the place of this list once it serves the function tables.)

#include <array>

#include "tabkav/table_entries.h"

namespace tabkav_test {

inline const std::array<const tabkav::TableEntry* (*)(), 20> kAllEntries = {{
    [] { return &tabkav::binomialTable(); },
    [] { return &tabkav::hypergeometricTable(); },
    [] { return &tabkav::poissonTable(); },
    [] { return &tabkav::standardNormalTable(); },
    [] { return &tabkav::normalTable(); },
    [] { return &tabkav::logNormalTable(); },
    [] { return &tabkav::gammaTable(); },
    [] { return &tabkav::weibullTable(); },
    [] { return &tabkav::gumbelMinimumTable(); },
    [] { return &tabkav::gumbelMaximumTable(); },
    [] { return &tabkav::paretoTable(); },
    [] { return &tabkav::betaTable(); },
    [] { return &tabkav::invertedGammaTable(); },
    [] { return &tabkav::invertedBetaTable(); },
    [] { return &tabkav::chiSquareTable(); },
    [] { return &tabkav::studentTable(); },
    [] { return &tabkav::fisherSnedecorTable(); },
    [] { return &tabkav::noncentralChiSquareTable(); },
    [] { return &tabkav::noncentralStudentTable(); },
    [] { return &tabkav::noncentralSnedecorTable(); },
}};

}  // namespace tabkav_test
