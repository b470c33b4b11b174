/*
 * Fills two tables of texts and functions through which the same code can handle the Gumbel
 * distributions of the minimum and of the maximum. The log term of A is formed first and then
 * passed to the mode, scale or fractile formula, each of which solves the cdf for one unknown.
 */
#include "invkav/gumbel_formulas.h"

#include <cmath>

namespace invkav {

namespace {

// Euler's constant in single precision.
constexpr float kEuler = 0.5772157f;

}  // namespace

// Entries match the struct's members by position, and several share a type, so a swapped pair
// would still compile. A = 0.5 gives ln(u) = −0.367; x = 10 and ß = 2 then give Θ = 10.73.
const GumbelFormulas kGumbelMinimum = {
    "    DISTRIBUCION DE GUMBEL DEL MINIMO",
    "DISTRIBUCION DE GUMBEL DEL MINIMO.",
    "DISTRIBUCION DE GUMBEL DEL MINIMO",
    // ln(u), u = −ln(1 − A), which keeps its digits for areas too small to change 1 − A
    [](float A) { return std::log(-std::log1p(-static_cast<double>(A))); },
    [](double x, double theta, double beta) { return 1 - std::exp(-std::exp((x - theta) / beta)); },
    [](double x, double beta, double lnU) { return x - beta * lnU; },
    [](double x, double theta, double lnU) { return (x - theta) / lnU; },
    [](double theta, double beta, double lnU) { return theta + beta * lnU; },
    [](double theta, double beta) { return theta - kEuler * beta; },
};

// The signs mirror those of the minimum: the same A, x and ß give Θ = 9.27.
const GumbelFormulas kGumbelMaximum = {
    "    DISTRIBUCION DE GUMBEL DEL MAXIMO",
    "DISTRIBUCION DE GUMBEL DEL MAXIMO.",
    "DISTRIBUCION DE GUMBEL DEL MAXIMO",
    // ln(v), v = −ln(A)
    [](float A) { return std::log(-std::log(static_cast<double>(A))); },
    [](double x, double theta, double beta) { return std::exp(-std::exp(-(x - theta) / beta)); },
    [](double x, double beta, double lnV) { return x + beta * lnV; },
    [](double x, double theta, double lnV) { return (theta - x) / lnV; },
    [](double theta, double beta, double lnV) { return theta - beta * lnV; },
    [](double theta, double beta) { return theta + kEuler * beta; },
};

double gumbelDeviation(double beta) { return 4 * std::atan(1.0) * beta / std::sqrt(6.0); }

}  // namespace invkav
