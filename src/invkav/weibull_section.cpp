#include "invkav/weibull_section.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/wide_quantity.h"
#include "invkav/closed_form_answer.h"
#include "invkav/result_lines.h"
#include "invkav/typed_dialogues.h"
#include "invkav/variable_prompts.h"
#include "numlib/models.h"
#include "numlib/single_precision_limits.h"
#include "numlib/weibull.h"
#include "system/utf8.h"

namespace invkav {

namespace {

using dialogue::freeFormat;
using dialogue::freeFormatFromLog;
using dialogue::freeFormatQuantity;
using dialogue::printableFromLog;
using numlib::singleOrWide;

// The values each dialogue reads, in the order of its prompts.
struct ScaleGiven {
  float A, x, w;
};
struct ShapeGiven {
  float A, x, beta;
};

// The fractile in free format, from its logarithm where it leaves the range of normal
// doubles (a subnormal double would not hold its seven digits).
std::string fractileText(const model::Weibull<float>& d, float A) {
  const double value = numlib::quantile(d, A);
  if (std::isfinite(value) && std::fabs(value) >= DBL_MIN) return freeFormatQuantity(value);
  return freeFormatFromLog(numlib::logQuantile(d, A));
}

ResultLines scale(const ScaleGiven& v) {
  const float A = v.A, x = v.x, w = v.w;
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

ResultLines shape(const ShapeGiven& v) {
  const float A = v.A, x = v.x, beta = v.beta;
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

dialogue::FractileTable table(const model::Weibull<float>& d, SectionState&) {
  const numlib::WeibullMoments moments = numlib::moments(d);
  const std::string mean = meanText(moments);
  return {
      .parameterHeader = headerLines("w = " + freeFormat(d.w) + "     ß = " + freeFormat(d.beta),
                                     "µ = " + mean + "    σ = " + deviationText(moments)),
      .reference = dialogue::withoutBlanks(mean),
      .headings = {{"x"}},
      .row =
          [d](float A, const dialogue::ColumnTemplates&) {
            return dialogue::TableRow{{fractileText(d, A)}, {}};
          },
  };
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = F(x/w,ß) = ",
                             .accepts = catalogue::kOpenUnit};
constexpr const Prompt& kPromptX = kPositiveXPrompt;
constexpr std::string_view kPromptW = catalogue::kWeibullShape.prompt;
constexpr std::string_view kPromptBeta = catalogue::kScaleBeta.prompt;

}  // namespace

const SectionRecord& weibullSection() {
  static const SectionRecord kSection{
      .titleIndent = 8,
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                  "    2 - Dada A = Fw(x/w,ß) calcular ß dados A, x y w",
                  "    3 - Dada A = Fw(x/w,ß) calcular w dados A, x y ß",
                  "    4 - Dada A = Fw(x/w,ß) calcular x dados A, ß y w"},
      .heading = {.emptyLinesBefore = 1},
      .dialogues =
          {
              solveDialogue<scale>(
                  "  Calcularemos ß, dados A, x y w.",
                  {kPromptA, kPromptX, {.text = kPromptW, .emptyLines = 2, .accepts = catalogue::kPositive}}),
              solveDialogue<shape>("  Calcularemos w, dados A, x y ß.",
                                   {kPromptA, kPromptX, {.text = kPromptBeta, .accepts = catalogue::kPositive}}),
              tableDialogue<table>("  Calcularemos x, dados A, w y ß."),
          },
  };
  return kSection;
}

}  // namespace invkav
