#pragma once

// The catalogue of the suite's 20 distribution codes: each distribution's whole identity,
// from which the menu program's list and flags, each program's headings, prompts, checks and
// dispatch, the saved tables' headers, numlib-eval's listing and the tests' code lists are
// derived. A program's own record for a code (a calculator section, a density entry, a table
// section) holds only what that program's screens add, and a check next to the program's
// table ties its codes to the codes this catalogue says the program serves.

#include <array>
#include <span>

#include "catalogue/distribution.h"

namespace catalogue {

// The parameters, by distribution: the prompt each dialogue asks with, the values it takes.

// The limits (`largest`) are where the double-precision library's values stop keeping their
// 7 digits or a row of the function tables stops costing well under a millisecond.

// 1, binomial. Boost's binomial keeps every digit up to 1E10 trials (at 1E14 the seventh digit
// of F is off), but its incomplete betas near the mean cost about 4·√(n/2) ns each: 1.1 ms a
// row at 1E10, 0.45 ms at 1E9.
inline constexpr Parameter kBinomialTrials = {
    .symbol = "n", .prompt = "Tamaño dado de la muestra n = ", .domain = kPositive, .whole = true, .largest = 1e9};
inline constexpr Parameter kBinomialProbability = {
    .symbol = "p", .prompt = "Probabilidad dada de éxito p = ", .domain = kOpenUnit};

// 3, hypergeometric: the sample n, the population N at least n, the successes K in the
// population above 0 and at most N; the three counts stand together. Boost takes the counts
// as `unsigned`; up to 1E7 a row costs well under a millisecond.
inline constexpr Parameter kHypergeometricSample = {.symbol = "n",
                                                    .prompt = "Tamaño dado de la muestra n = ",
                                                    .domain = kPositive,
                                                    .whole = true,
                                                    .largest = 1e7,
                                                    .emptyLines = 0};
inline constexpr Parameter kHypergeometricPopulation = {.symbol = "N",
                                                        .prompt = "Tamaño dado de la población N = ",
                                                        .domain = {.lower = fromEarlier(1)},
                                                        .whole = true,
                                                        .largest = 1e7,
                                                        .emptyLines = 0};
inline constexpr Parameter kHypergeometricSuccesses = {.symbol = "K",
                                                       .prompt = "Número dado de éxitos en la poblacion K = ",
                                                       .domain = {.lower = above(0.0), .upper = upToEarlier(1)},
                                                       .whole = true,
                                                       .largest = 1e7,
                                                       .emptyLines = 0};

// 5, Poisson: the incomplete gamma of its tails holds its digits up to means of 1E15.
inline constexpr Parameter kPoissonMean = {
    .symbol = "m", .prompt = "Media de la variable m = ", .domain = kPositive, .largest = 1e15};

// 7, normal.
inline constexpr Parameter kNormalMean = {.symbol = "µ", .prompt = "Media de la distribución µ = "};
inline constexpr Parameter kNormalDeviation = {
    .symbol = "σ", .prompt = "Desvío estándar σ = ", .domain = kPositive};

// 8, log-normal: the mean and the deviation of the logarithms.
inline constexpr Parameter kLogNormalMean = {.symbol = "µ*", .prompt = "Media de los logaritmos µ* = "};
inline constexpr Parameter kLogNormalDeviation = {
    .symbol = "σ*", .prompt = "Desvío estándar de los logaritmos σ* = ", .domain = kPositive};

// 9, gamma: the shape r and the rate L; the incomplete gamma (Temme's expansion for large
// shapes) holds its digits up to shapes of 1E15.
inline constexpr Parameter kGammaShape = {
    .symbol = "r", .prompt = "Número dado de fallas r = ", .domain = kPositive, .largest = 1e15};
inline constexpr Parameter kGammaRate = {.symbol = "L", .prompt = "Tasa dada de fallas L = ", .domain = kPositive};

// The scale ß of the Weibull and the Gumbels.
inline constexpr Parameter kScaleBeta = {.symbol = "ß", .prompt = "Parámetro de escala ß = ", .domain = kPositive};

// 10, Weibull: the shape w and the scale ß.
inline constexpr Parameter kWeibullShape = {
    .symbol = "w", .prompt = "Parámetro de forma w = ", .domain = kPositive};

// 11 and 12, Gumbel of the minimum and of the maximum: the mode Θ and the scale ß.
inline constexpr Parameter kGumbelMode = {.symbol = "Θ", .prompt = "Modo de la variable Θ = "};

// 13, Pareto: the minimum Θ and the shape b.
inline constexpr Parameter kParetoMinimum = {
    .symbol = "Θ", .prompt = "Valor mínimo de la variable Θ = ", .domain = kPositive};
inline constexpr Parameter kParetoShape = {.symbol = "b", .prompt = "Parámetro de forma b  = ", .domain = kPositive};

// 14, Beta (0;1). Boost's incomplete beta with both shapes large keeps its digits up to shapes
// of 1E10 (at 1E12 the eighth digit goes), and costs more the larger they are: 0.5 ms a row at
// 1E9.
inline constexpr Parameter kBetaFirst = {
    .symbol = "a", .prompt = "Primer parámetro a = ", .domain = kPositive, .largest = 1e9};
inline constexpr Parameter kBetaSecond = {
    .symbol = "b", .prompt = "Segundo parámetro b  = ", .domain = kPositive, .largest = 1e9};

// 15, inverted gamma: the shape r and the scale lambda.
inline constexpr Parameter kInvertedGammaShape = {.symbol = "r",
                                                 .prompt = "Número prefijado de fallas (Parámetro de forma) r = ",
                                                 .domain = kPositive,
                                                 .largest = 1e15};
inline constexpr Parameter kInvertedGammaScale = {
    .symbol = "lambda", .prompt = "Tasa de fallas lambda (Parámetro de escala) = ", .domain = kPositive};

// 16, inverted beta: the shapes a and b and the scale τ; no empty lines between them.
inline constexpr Parameter kInvertedBetaFirst = {.symbol = "a",
                                                 .prompt = "Primer parámetro de forma a = ",
                                                 .domain = kPositive,
                                                 .largest = 1e9,
                                                 .emptyLines = 0};
inline constexpr Parameter kInvertedBetaSecond = {.symbol = "b",
                                                  .prompt = "Segundo parámetro de forma b = ",
                                                  .domain = kPositive,
                                                  .largest = 1e9,
                                                  .emptyLines = 0};
inline constexpr Parameter kInvertedBetaScale = {
    .symbol = "τ", .prompt = "Parámetro de escala τ = ", .domain = kPositive, .emptyLines = 0};

// 18, Student, and 17, chi-square: the gamma of shape Nu/2 holds its digits up to 2E15 degrees.
inline constexpr Parameter kDegreesOfFreedom = {
    .symbol = "Nu", .prompt = "Número de grados de libertad Nu = ", .domain = kPositive};
inline constexpr Parameter kChiSquareDegrees = {
    .symbol = "Nu", .prompt = "Número de grados de libertad Nu = ", .domain = kPositive, .largest = 2e15};

// 19 and 22, the degrees of freedom of the Snedecor distributions: the incomplete betas of
// N1/2 and N2/2 keep their digits up to 2E10, and cost about 4·√(smaller shape) ns near the
// mean, so 2E9 keeps a row below a millisecond. The noncentral mixture of a large Θ takes
// about a hundred of them, each with the shape N2/2: there N2 goes up to 1E5.
inline constexpr Parameter kNumeratorDegrees = {
    .symbol = "N1", .prompt = "Grados de libertad del numerador N1 = ", .domain = kPositive, .largest = 2e9};
inline constexpr Parameter kDenominatorDegrees = {
    .symbol = "N2", .prompt = "Grados de libertad del denominador N2 = ", .domain = kPositive, .largest = 2e9};
inline constexpr Parameter kNoncentralDenominatorDegrees = {
    .symbol = "N2", .prompt = "Grados de libertad del denominador N2 = ", .domain = kPositive, .largest = 1e5};

// 20 to 22, the noncentral three: the degrees of freedom NU and the noncentrality Θ (not
// negative for the chi-square, of either sign for the Student, above 0 for the Snedecor). The
// mixtures integrate over the index of the Poisson weights, whose steps of about √(Θ/2)
// positions keep their spacing and digits up to Θ = 1E15; the Student's sums over ln S
// resolve the weight of S, of width 1/√(2·NU), up to 1E15 degrees of freedom.
inline constexpr Parameter kNoncentralDegrees = {
    .symbol = "NU", .prompt = "Número de grados de libertad NU = ", .domain = kPositive, .largest = 1e15};
inline constexpr Parameter kNoncentralChiSquareTheta = {
    .symbol = "Θ", .prompt = "Excentricidad Θ = ", .domain = kNotNegative, .largest = 1e15};
inline constexpr Parameter kNoncentralStudentTheta = {.symbol = "Θ", .prompt = "Excentricidad Θ = "};
inline constexpr Parameter kNoncentralSnedecorTheta = {
    .symbol = "Θ", .prompt = "Excentricidad Θ = ", .domain = kPositive, .largest = 1e15};

namespace detail {

constexpr Activities kAll = {.calculator = true, .plotter = true, .tables = true, .probabilities = true};
constexpr Activities kNoPlot = {.calculator = true, .plotter = false, .tables = true, .probabilities = true};
constexpr Activities kNoCalculator = {.calculator = false, .plotter = true, .tables = true, .probabilities = true};

}  // namespace detail

inline constexpr std::array<Distribution, 20> kDistributions = {{
    {.code = 1,
     .name = "Binomial",
     .heading = "DISTRIBUCION BINOMIAL",
     .variable = "r",
     .discrete = true,
     .parameters = {kBinomialTrials, kBinomialProbability},
     .serves = detail::kNoPlot},
    {.code = 3,
     .name = "Hipergeométrica",
     .heading = "DISTRIBUCION HIPERGEOMETRICA",
     .variable = "r",
     .discrete = true,
     .parameters = {kHypergeometricSample, kHypergeometricPopulation, kHypergeometricSuccesses},
     .serves = detail::kNoPlot},
    {.code = 5,
     .name = "Poisson",
     .heading = "DISTRIBUCION DE POISSON",
     .variable = "r",
     .discrete = true,
     .parameters = {kPoissonMean},
     .serves = detail::kNoPlot},
    {.code = 6,
     .name = "Normal estándar",
     .heading = "DISTRIBUCION NORMAL ESTANDAR",
     .variable = "z",
     .serves = detail::kAll},
    {.code = 7,
     .name = "Normal",
     .heading = "DISTRIBUCION NORMAL",
     .variable = "x",
     .parameters = {kNormalMean, kNormalDeviation},
     .serves = detail::kAll},
    {.code = 8,
     .name = "Log-normal",
     .heading = "DISTRIBUCION LOG-NORMAL",
     .variable = "x",
     .parameters = {kLogNormalMean, kLogNormalDeviation},
     .serves = detail::kAll},
    {.code = 9,
     .name = "Gamma",
     .heading = "DISTRIBUCION GAMMA",
     .variable = "x",
     .parameters = {kGammaShape, kGammaRate},
     .serves = detail::kAll},
    {.code = 10,
     .name = "Weibull",
     .heading = "DISTRIBUCION DE WEIBULL",
     .variable = "x",
     .parameters = {kWeibullShape, kScaleBeta},
     .serves = detail::kAll},
    {.code = 11,
     .name = "Gumbel del mínimo",
     .heading = "DISTRIBUCION DE GUMBEL DEL MINIMO",
     .variable = "x",
     .parameters = {kGumbelMode, kScaleBeta},
     .serves = detail::kAll},
    {.code = 12,
     .name = "Gumbel del máximo",
     .heading = "DISTRIBUCION DE GUMBEL DEL MAXIMO",
     .variable = "x",
     .parameters = {kGumbelMode, kScaleBeta},
     .serves = detail::kAll},
    {.code = 13,
     .name = "Pareto",
     .heading = "DISTRIBUCION DE PARETO",
     .variable = "x",
     .parameters = {kParetoMinimum, kParetoShape},
     .serves = detail::kAll},
    {.code = 14,
     .name = "Beta (0;1)",
     .heading = "DISTRIBUCION BETA (0;1)",
     .variable = "x",
     .parameters = {kBetaFirst, kBetaSecond},
     .serves = detail::kAll},
    {.code = 15,
     .name = "Gamma invertida",
     .heading = "DISTRIBUCION GAMMA INVERTIDA",
     .variable = "x",
     .parameters = {kInvertedGammaShape, kInvertedGammaScale},
     .serves = detail::kNoCalculator},
    {.code = 16,
     .name = "Beta invertida",
     .heading = "DISTRIBUCION BETA INVERTIDA",
     .variable = "x",
     .parameters = {kInvertedBetaFirst, kInvertedBetaSecond, kInvertedBetaScale},
     .serves = detail::kNoCalculator},
    {.code = 17,
     .name = "Chi-cuadrado",
     .heading = "DISTRIBUCION CHI-CUADRADO",
     .variable = "x",
     .parameters = {kChiSquareDegrees},
     .serves = detail::kAll},
    {.code = 18,
     .name = "t de Student",
     .heading = "DISTRIBUCION DE STUDENT",
     .variable = "t",
     .parameters = {kDegreesOfFreedom},
     .serves = detail::kAll},
    {.code = 19,
     .name = "F de Fisher-Snedecor",
     .heading = "DISTRIBUCION DE FISHER-SNEDECOR",
     .variable = "y",
     .parameters = {kNumeratorDegrees, kDenominatorDegrees},
     .serves = detail::kAll},
    {.code = 20,
     .name = "Chi-cuadrado excéntrica",
     .heading = "DISTRIBUCION CHI-CUADRADO EXCENTRICA",
     .variable = "y",
     .parameters = {kNoncentralDegrees, kNoncentralChiSquareTheta},
     .serves = detail::kNoPlot},
    {.code = 21,
     .name = "Student excéntrica",
     .heading = "DISTRIBUCION DE STUDENT EXCENTRICA",
     .variable = "y",
     .parameters = {kNoncentralDegrees, kNoncentralStudentTheta},
     .serves = detail::kNoPlot},
    {.code = 22,
     .name = "Snedecor excéntrica",
     .heading = "DISTRIBUCION DE SNEDECOR EXCENTRICA",
     .variable = "y",
     .parameters = {kNumeratorDegrees, kNoncentralDenominatorDegrees, kNoncentralSnedecorTheta},
     .serves = detail::kNoPlot},
}};

inline constexpr std::span<const Distribution> distributions() { return kDistributions; }

// The entry whose code equals the single-precision code exactly (6.5 names none), or
// nullptr. The one way every program looks a code up.
constexpr const Distribution* find(float code) {
  for (const Distribution& d : kDistributions) {
    if (code == static_cast<float>(d.code)) return &d;
  }
  return nullptr;
}

// The entry of a code the catalogue holds; for a code it does not hold, a compile-time error
// where it is evaluated at compile time.
constexpr const Distribution& byCode(int code) {
  for (const Distribution& d : kDistributions) {
    if (d.code == code) return d;
  }
  throw "no distribution has this code";
}

// How many codes the activity serves.
constexpr std::size_t countServedBy(Activity activity) {
  std::size_t count = 0;
  for (const Distribution& d : kDistributions) count += d.servedBy(activity) ? 1 : 0;
  return count;
}

// True when `codes` are exactly the codes the activity serves, in the catalogue's order: the
// check a program's own table of records passes (at compile time where it can), so that a
// code cannot be added there and missed here, or the other way round.
template <class Records, class CodeOf>
constexpr bool matchesActivity(const Records& records, CodeOf codeOf, Activity activity) {
  std::size_t next = 0;
  for (const Distribution& d : kDistributions) {
    if (!d.servedBy(activity)) continue;
    if (next >= std::size(records) || codeOf(records[next]) != d.code) return false;
    ++next;
  }
  return next == std::size(records);
}

}  // namespace catalogue
