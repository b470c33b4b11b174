#include "invkav/weibull_section.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "invkav/closed_form_answer.h"
#include "invkav/result_lines.h"
#include "invkav/wide_quantity.h"
#include "numlib/weibull.h"
#include "catalogue/distributions.h"
#include "system/utf8.h"
#include "dialogue/free_format.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

// The fractile in free format, from its logarithm where it leaves the range of normal
// doubles (a subnormal double would not hold its seven digits).
std::string fractileText(float A, float w, float beta) {
  const double value = numlib::weibullFractile(A, w, beta);
  if (std::isfinite(value) && std::fabs(value) >= DBL_MIN) return freeFormatQuantity(value);
  return freeFormatFromLog(numlib::weibullLogFractile(A, w, beta));
}

ResultLines scale(const Values& v) {
  const float A = v[0], x = v[1], w = v[2];
  const double beta = singleOrWide(numlib::weibullScale(A, x, w));
  if (std::isfinite(beta) && beta != 0) {
    return closedFormLines(
        beta, [&](float b) { return numlib::weibullCdf(x, w, b); }, A, "ß", "F(x/w,ß)",
        [&](double b) -> ResultLines {
          return {"La solución es ß = " + freeFormatQuantity(b), "",
                  checkLine("es decir F(", freeFormat(x), freeFormat(w), freeFormatQuantity(b),
                            numlib::weibullCdf(x, w, b))};
        });
  }
  // ß outside the double range: ln ß = ln x − ln(t)/w with t = −ln(1 − A), and
  // (x/ß)^w = t. The check line needs the digits of ß.
  const double lnX = std::log(static_cast<double>(x));
  const double lnBeta = lnX - std::log(numlib::minusLogOfComplement(A)) / w;
  ResultLines lines = {"La solución es ß = " + freeFormatFromLog(lnBeta), ""};
  if (printableFromLog(lnBeta)) {
    lines.push_back(checkLine("es decir F(", freeFormat(x), freeFormat(w), freeFormatFromLog(lnBeta),
                              1 - std::exp(-std::exp(w * (lnX - lnBeta)))));
  }
  return lines;
}

ResultLines shape(const Values& v) {
  const float A = v[0], x = v[1], beta = v[2];
  // At x = ß, F(ß) = 1 − 1/e for every w, so no shape gives any other A there (and the
  // single A next to 1 − 1/e still differs from it).
  const double w = numlib::weibullShape(A, x, beta);
  if (!(w > 0) || !std::isfinite(w)) return {"ERROR: No existe parámetro w"};
  return closedFormLines(
      static_cast<float>(w), [&](float s) { return numlib::weibullCdf(x, s, beta); }, A, "w", "F(x/w,ß)",
      [&](double s) -> ResultLines {
        const float shapeFound = static_cast<float>(s);
        return {"La solución es w = " + freeFormat(shapeFound),
                checkLine("es decir F(", freeFormat(x), freeFormat(shapeFound), freeFormat(beta),
                          numlib::weibullCdf(x, shapeFound, beta))};
      });
}

// The header's mean and deviation, from their logarithms where they leave the double range.
std::string meanText(const numlib::WeibullMoments& m) {
  return std::isfinite(m.mean) ? freeFormatQuantity(m.mean) : freeFormatFromLog(m.logMean);
}

std::string deviationText(const numlib::WeibullMoments& m) {
  return m.deviationByLog ? freeFormatFromLog(m.logDeviation) : freeFormatQuantity(m.deviation);
}

// The header's line, or its two halves where exponents of many digits would carry it past
// the screen's 80 columns.
std::vector<std::string> headerLines(const std::string& parameters, const std::string& moments) {
  const std::string line = parameters + "    " + moments;
  if (platform::utf8Length(line) <= 80) return {line, ""};
  return {parameters, moments, ""};
}

dialogue::FractileTable table(const Values& v, SectionState&) {
  const float w = v[0], beta = v[1];
  const numlib::WeibullMoments moments = numlib::weibullMoments(w, beta);
  const std::string mean = meanText(moments);
  return {
      .title = "DISTRIBUCION DE WEIBULL",
      .parameterHeader = headerLines("w = " + freeFormat(w) + "     ß = " + freeFormat(beta),
                                     "µ = " + mean + "    σ = " + deviationText(moments)),
      .reference = withoutBlanks(mean),
      .headings = {{"x"}},
      .row =
          [w, beta](float A, const dialogue::ColumnTemplates&) {
            return dialogue::TableRow{{fractileText(A, w, beta)}, {}};
          },
  };
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = F(x/w,ß) = ", .accepts = catalogue::kOpenUnit};
constexpr Prompt kPromptX = {.text = "Valor de la variable x = ", .accepts = catalogue::kPositive};
constexpr std::string_view kPromptW = catalogue::kWeibullShape.prompt;
constexpr std::string_view kPromptBeta = catalogue::kScaleBeta.prompt;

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
               .prompts = {kPromptA, kPromptX, {.text = kPromptW, .emptyLines = 2, .accepts = catalogue::kPositive}},
               .solve = scale},
              {.intro = "  Calcularemos w, dados A, x y ß.",
               .prompts = {kPromptA, kPromptX, {.text = kPromptBeta, .accepts = catalogue::kPositive}},
               .solve = shape},
              {.intro = "  Calcularemos x, dados A, w y ß.",
               .prompts = parameterPrompts(catalogue::byCode(10)),
               .table = table},
          },
  };
  return kSection;
}

}  // namespace invkav
