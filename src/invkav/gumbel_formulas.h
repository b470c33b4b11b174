#pragma once

namespace invkav {

// What tells the Gumbel distribution of the minimum from that of the maximum: texts and
// formulas. Both have mode Θ and scale ß; `logTerm` is ln(u) with u = −ln(1 − A) for the
// minimum and ln(v) with v = −ln(A) for the maximum, the quantity every inverse formula
// is written in.
struct GumbelFormulas {
  const char* menuTitle;   // the menu's title line, with its blanks
  const char* heading;     // the heading after the option key
  const char* tableTitle;  // the title of the fractile table
  double (*logTerm)(float A);
  double (*cdf)(double x, double theta, double beta);             // F(x/Θ,ß)
  double (*mode)(double x, double beta, double logTerm);          // Θ from A, x and ß
  double (*scale)(double x, double theta, double logTerm);        // ß from A, x and Θ
  double (*fractile)(double theta, double beta, double logTerm);  // x from A, Θ and ß
  double (*mean)(double theta, double beta);                      // µ
};

extern const GumbelFormulas kGumbelMinimum;
extern const GumbelFormulas kGumbelMaximum;

// σ = π·ß/√6, the same for both, with π formed as 4·arctan(1).
double gumbelDeviation(double beta);

}  // namespace invkav
