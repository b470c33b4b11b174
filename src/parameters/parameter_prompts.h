#pragma once

// The prompts of each distribution's parameters, in the order of the catalogue's symbols:
// the calculator asks them in its dialogues (its fractile tables ask exactly these), the
// plotter asks those of the inverted gamma and the inverted beta, and the function tables ask
// the same ones with the same tests.

#include <array>

#include "dialogue/parameter_prompt.h"
#include "dialogue/prompt.h"

namespace parameters {

using dialogue::Prompt;

// 1, binomial: n, p.
inline constexpr Prompt kBinomialSampleSize = {.text = "Tamaño dado de la muestra n = ", .accepts = dialogue::isPositive};
inline constexpr Prompt kBinomialProbability = {.text = "Probabilidad dada de éxito p = ",
                                                .accepts = dialogue::isProbability};
inline constexpr std::array kBinomial = {kBinomialSampleSize, kBinomialProbability};

// 3, hypergeometric: n, N at least n, K above 0 and at most N; no empty line after them.
inline constexpr Prompt kHypergeometricSample = {
    .text = "Tamaño dado de la muestra n = ", .emptyLines = 0, .accepts = dialogue::isPositive};
inline constexpr Prompt kHypergeometricPopulation = {
    .text = "Tamaño dado de la población N = ", .emptyLines = 0, .accepts = dialogue::atLeastPrevious};
inline constexpr Prompt kHypergeometricSuccesses = {
    .text = "Número dado de éxitos en la poblacion K = ", .emptyLines = 0, .accepts = dialogue::positiveUpToPrevious};
inline constexpr std::array kHypergeometric = {kHypergeometricSample, kHypergeometricPopulation,
                                               kHypergeometricSuccesses};

// 5, Poisson: m.
inline constexpr Prompt kPoissonMean = {.text = "Media de la variable m = ", .accepts = dialogue::isPositive};
inline constexpr std::array kPoisson = {kPoissonMean};

// 7, normal: µ, σ, as the fractile table takes them.
inline constexpr std::array<Prompt, 2> kNormal = {{
    {.text = "Media de la distribución µ = "},
    {.text = "Desvío estándar σ = "},
}};

// 8, log-normal: µ*, σ*.
inline constexpr std::array<Prompt, 2> kLogNormal = {{
    {.text = "Media de los logaritmos µ* = "},
    {.text = "Desvío estándar de los logaritmos σ* = "},
}};

// 9, gamma: r, L.
inline constexpr Prompt kGammaShape = {.text = "Número dado de fallas r = ", .accepts = dialogue::isPositive};
inline constexpr Prompt kGammaRate = {.text = "Tasa dada de fallas L = ", .accepts = dialogue::isPositive};
inline constexpr std::array kGamma = {kGammaShape, kGammaRate};

// The scale ß of the Weibull and the Gumbels.
inline constexpr Prompt kScaleBeta = {.text = "Parámetro de escala ß = ", .accepts = dialogue::isPositive};

// 10, Weibull: w, ß.
inline constexpr Prompt kWeibullShape = {.text = "Parámetro de forma w = ", .accepts = dialogue::isPositive};
inline constexpr std::array kWeibull = {kWeibullShape, kScaleBeta};

// 11 and 12, Gumbel of the minimum and of the maximum: Θ, ß.
inline constexpr Prompt kGumbelMode = {.text = "Modo de la variable Θ = "};
inline constexpr std::array kGumbel = {kGumbelMode, kScaleBeta};

// 13, Pareto: Θ, b.
inline constexpr std::array<Prompt, 2> kPareto = {{
    {.text = "Valor mínimo de la variable Θ = ", .accepts = dialogue::isPositive},
    {.text = "Parámetro de forma b  = ", .accepts = dialogue::isPositive},
}};

// 14, Beta (0;1): a, b.
inline constexpr std::array<Prompt, 2> kBeta = {{
    {.text = "Primer parámetro a = ", .accepts = dialogue::isPositive},
    {.text = "Segundo parámetro b  = ", .accepts = dialogue::isPositive},
}};

// 15, inverted gamma, as the plotter asks: a shape below 0.3 is answered and asked for again in
// place; a scale that is not above 0 has no logarithm and ends the dialogue like a failed test.
inline constexpr std::array<dialogue::ParameterPrompt, 2> kInvertedGamma = {{
    {.text = "Número prefijado de fallas (Parámetro de forma) r = ",
     .check = dialogue::ParameterPrompt::Check::AskAgainBelow,
     .emptyLineAfter = true,
     .limit = 0.3f,
     .noticeLabel = "r=",
     .notice = " es un valor infrecuente"},
    {.text = "Tasa de fallas lambda (Parámetro de escala) = ",
     .check = dialogue::ParameterPrompt::Check::Positive,
     .emptyLineAfter = true},
}};

// 16, inverted beta, as the plotter asks: a, b, τ.
inline constexpr std::array<dialogue::ParameterPrompt, 3> kInvertedBeta = {{
    {.text = "Primer parámetro de forma a = ", .check = dialogue::ParameterPrompt::Check::Positive},
    {.text = "Segundo parámetro de forma b = ", .check = dialogue::ParameterPrompt::Check::Positive},
    {.text = "Parámetro de escala τ = ", .check = dialogue::ParameterPrompt::Check::Positive},
}};

// 17 and 18, chi-square and Student: Nu.
inline constexpr Prompt kDegreesOfFreedom = {.text = "Número de grados de libertad Nu = ",
                                             .accepts = dialogue::isPositive};
inline constexpr std::array kOneDegreesOfFreedom = {kDegreesOfFreedom};

// The degrees of freedom of the Snedecor distributions.
inline constexpr Prompt kNumeratorDegrees = {.text = "Grados de libertad del numerador N1 = ",
                                             .accepts = dialogue::isPositive};
inline constexpr Prompt kDenominatorDegrees = {.text = "Grados de libertad del denominador N2 = ",
                                               .accepts = dialogue::isPositive};

// 19, Fisher-Snedecor: N1, N2.
inline constexpr std::array kFisherSnedecor = {kNumeratorDegrees, kDenominatorDegrees};

// The noncentral three: the degrees of freedom NU and the noncentrality Θ.
inline constexpr Prompt kNoncentralDegrees = {.text = "Número de grados de libertad NU = ",
                                              .accepts = dialogue::isPositive};

// 20, noncentral chi-square: NU, Θ not negative.
inline constexpr std::array<Prompt, 2> kNoncentralChiSquare = {{
    kNoncentralDegrees,
    {.text = "Excentricidad Θ = ", .accepts = dialogue::isNotNegative},
}};

// 21, noncentral Student: NU, Θ of either sign.
inline constexpr std::array<Prompt, 2> kNoncentralStudent = {{
    kNoncentralDegrees,
    {.text = "Excentricidad Θ = "},
}};

// 22, noncentral Snedecor: N1, N2, Θ above 0.
inline constexpr std::array<Prompt, 3> kNoncentralSnedecor = {{
    kNumeratorDegrees,
    kDenominatorDegrees,
    {.text = "Excentricidad Θ = ", .accepts = dialogue::isPositive},
}};

}  // namespace parameters
