#include "invkav/weibull_section.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "invkav/result_lines.h"
#include "invkav/wide_quantity.h"
#include "numlib/log_gamma.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

using shell::freeFormat;

// −ln(1 − A), which keeps its digits for areas too small to change 1 − A.
double minusLogOfComplement(float A) { return -std::log1p(-static_cast<double>(A)); }

// F(x/w,ß) = 1 − exp(−(x/ß)^w).
double weibullCdf(double x, double w, double beta) { return 1 - std::exp(-std::pow(x / beta, w)); }

// ß·t^(1/w) with its logarithm as a fallback where the power leaves the range of normal
// doubles (a subnormal double would not hold its seven digits).
std::string scaledPowerText(double beta, double t, double w) {
  const double value = beta * std::pow(t, 1 / w);
  if (std::isfinite(value) && std::fabs(value) >= DBL_MIN) return freeFormatQuantity(value);
  return freeFormatFromLog(std::log(beta) + std::log(t) / w);
}

ResultLines scale(const Values& v) {
  const float A = v[0], x = v[1], w = v[2];
  // ß = x / (−ln(1 − A))^(1/w).
  const double t = minusLogOfComplement(A);
  const double power = std::pow(t, 1.0 / w);
  const double beta = power > 0 ? singleOrWide(x / power) : std::numeric_limits<double>::infinity();
  if (std::isfinite(beta) && beta != 0) {
    return {"La solución es ß = " + freeFormatQuantity(beta), "",
            checkLine("es decir F(", freeFormat(x), freeFormat(w), freeFormatQuantity(beta), weibullCdf(x, w, beta))};
  }
  // ß outside the double range: ln ß = ln x − ln(t)/w, and (x/ß)^w = t. The check line
  // needs the digits of ß.
  const double lnX = std::log(static_cast<double>(x));
  const double lnBeta = lnX - std::log(t) / w;
  ResultLines lines = {"La solución es ß = " + freeFormatFromLog(lnBeta), ""};
  if (printableFromLog(lnBeta)) {
    lines.push_back(checkLine("es decir F(", freeFormat(x), freeFormat(w), freeFormatFromLog(lnBeta),
                              1 - std::exp(-std::exp(w * (lnX - lnBeta)))));
  }
  return lines;
}

ResultLines shape(const Values& v) {
  const float A = v[0], x = v[1], beta = v[2];
  // w = ln(−ln(1 − A)) / ln(x/ß). At x = ß, F(ß) = 1 − 1/e for every w, so no shape
  // gives any other A there (and the single A next to 1 − 1/e still differs from it).
  const double numerator = std::log(minusLogOfComplement(A));
  const double denominator = std::log(static_cast<double>(x) / beta);
  const double w = denominator != 0 ? numerator / denominator : 0.0;
  if (!(w > 0) || !std::isfinite(w)) return {"ERROR: No existe parámetro w"};
  const float shapeFound = static_cast<float>(w);
  return {"La solución es w = " + freeFormat(shapeFound),
          checkLine("es decir F(", freeFormat(x), freeFormat(shapeFound), freeFormat(beta),
                    weibullCdf(x, shapeFound, beta))};
}

// The header's mean and deviation, ß·Γ(1 + 1/w) and ß·√(Γ(1 + 2/w) − Γ(1 + 1/w)²), with
// the arguments of Γ rounded to single precision. Where Γ leaves the double range they
// are formed from the logarithms; a variance that rounding makes negative (w so large that
// both Γ values are 1 to working precision) shows as a deviation of 0.
struct WeibullMoments {
  std::string meanText;
  std::string sigmaText;
};

// For a large shape the variance Γ(1 + 2/w) − Γ(1 + 1/w)² is a tiny difference of two
// values near 1, far below the single-precision noise of logGamma, and rounding 1 + 2/w to
// single precision alone can turn its sign. It is taken instead from the series
// ln Γ(1 + e) = −γe + Σ (−1)^k ζ(k) e^k / k (k ≥ 2) at e1 = 1/w and e2 = 2/w in double, as
// Γ(1 + e1)² · (exp(D) − 1) with D = ln Γ(1 + e2) − 2 ln Γ(1 + e1).
constexpr float kSeriesShape = 10.0f;

double logGammaDifference(double e2, double e1) {
  // ζ(2) .. ζ(25).
  constexpr double kZeta[] = {1.6449340668482264, 1.2020569031595943, 1.0823232337111382, 1.0369277551433699,
                              1.0173430619844491, 1.0083492773819228, 1.0040773561979443, 1.0020083928260822,
                              1.0009945751278181, 1.0004941886041195, 1.0002460865533080, 1.0001227133475785,
                              1.0000612481350587, 1.0000305882363070, 1.0000152822594087, 1.0000076371976379,
                              1.0000038172932650, 1.0000019082127166, 1.0000009539620339, 1.0000004769329868,
                              1.0000002384505027, 1.0000001192199260, 1.0000000596081891, 1.0000000298035035};
  constexpr double kEuler = 0.57721566490153286;
  double sum = -kEuler * (e2 - 2 * e1);
  double p2 = e2;
  double p1 = e1;
  double sign = 1;
  for (int k = 2; k <= 25; ++k) {
    p2 *= e2;
    p1 *= e1;
    sum += sign * kZeta[k - 2] * (p2 - 2 * p1) / k;
    sign = -sign;
  }
  return sum;
}

WeibullMoments momentsOf(float w, float beta) {
  constexpr float kBeyond = std::numeric_limits<float>::infinity();
  const float a1 = fitsSingle(1 + 1.0 / w) ? static_cast<float>(1 + 1.0 / w) : kBeyond;
  const float a2 = fitsSingle(1 + 2.0 / w) ? static_cast<float>(1 + 2.0 / w) : kBeyond;
  const double lg1 = numlib::logGamma(a1);
  const double lg2 = numlib::logGamma(a2);
  const double lnBeta = std::log(static_cast<double>(beta));
  WeibullMoments out;

  const double g1 = std::exp(lg1);
  const double mean = beta * g1;
  out.meanText = std::isfinite(mean) ? freeFormatQuantity(mean) : freeFormatFromLog(lnBeta + lg1);

  if (w >= kSeriesShape) {
    const double e1 = 1.0 / w;
    const double e2 = 2.0 / w;
    const double variance = g1 * g1 * std::expm1(logGammaDifference(e2, e1));
    out.sigmaText = freeFormatQuantity(beta * std::sqrt(std::fmax(variance, 0.0)));
    return out;
  }

  const double g2 = std::exp(lg2);
  const double g1Squared = g1 * g1;
  if (std::isfinite(g2) && std::isfinite(g1Squared)) {
    const double sigma = beta * std::sqrt(std::fmax(g2 - g1Squared, 0.0));
    if (std::isfinite(sigma)) {
      out.sigmaText = freeFormatQuantity(sigma);
      return out;
    }
  }
  if (!std::isfinite(lg2)) {
    out.sigmaText = freeFormatFromLog(lg2);
  } else if (!(2 * lg1 < lg2)) {
    out.sigmaText = freeFormatQuantity(0);
  } else {
    // ln σ = ln ß + (ln Γ(1 + 2/w) + ln(1 − Γ(1 + 1/w)²/Γ(1 + 2/w)))/2.
    out.sigmaText = freeFormatFromLog(lnBeta + (lg2 + std::log1p(-std::exp(2 * lg1 - lg2))) / 2);
  }
  return out;
}

shell::FractileTable table(const Values& v, SectionState&) {
  const float w = v[0], beta = v[1];
  const WeibullMoments moments = momentsOf(w, beta);
  return {
      .title = "DISTRIBUCION DE WEIBULL",
      .parameterHeader = {"w = " + freeFormat(w) + "     ß = " + freeFormat(beta) + "    µ = " + moments.meanText +
                              "    σ = " + moments.sigmaText,
                          ""},
      .reference = withoutBlanks(moments.meanText),
      .headings = {{"x"}},
      .row =
          [w, beta](float A, const shell::ColumnTemplates&) {
            // x = ß·(−ln(1 − A))^(1/w).
            return shell::TableRow{{scaledPowerText(beta, minusLogOfComplement(A), w)}, {}};
          },
  };
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = F(x/w,ß) = ", .accepts = isProbability};
constexpr Prompt kPromptX = {.text = "Valor de la variable x = ", .accepts = isPositive};
constexpr std::string_view kPromptW = "Parámetro de forma w = ";
constexpr std::string_view kPromptBeta = "Parámetro de escala ß = ";

}  // namespace

const SectionRecord& weibullSection() {
  static const SectionRecord kSection{
      .title = "        DISTRIBUCION DE WEIBULL",
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                  "    2 - Dada A = Fw(x/w,ß) calcular ß dados A, x y w",
                  "    3 - Dada A = Fw(x/w,ß) calcular w dados A, x y ß",
                  "    4 - Dada A = Fw(x/w,ß) calcular x dados A, ß y w"},
      .heading = "\nDISTRIBUCION DE WEIBULL.",
      .dialogues =
          {
              {.intro = "  Calcularemos ß, dados A, x y w.",
               .prompts = {kPromptA, kPromptX, {.text = kPromptW, .emptyLines = 2, .accepts = isPositive}},
               .solve = scale},
              {.intro = "  Calcularemos w, dados A, x y ß.",
               .prompts = {kPromptA, kPromptX, {.text = kPromptBeta, .accepts = isPositive}},
               .solve = shape},
              {.intro = "  Calcularemos x, dados A, w y ß.",
               .prompts = {{.text = kPromptW, .accepts = isPositive}, {.text = kPromptBeta, .accepts = isPositive}},
               .table = table},
          },
  };
  return kSection;
}

}  // namespace invkav
