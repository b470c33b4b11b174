#include "invkav/log_normal_section.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "dialogue/wide_quantity.h"
#include "invkav/normal_family.h"
#include "invkav/typed_dialogues.h"
#include "numlib/log_normal.h"
#include "numlib/models.h"
#include "numlib/single_precision_limits.h"

namespace invkav {

namespace {

using dialogue::freeFormatFromLog;
using dialogue::freeFormatQuantity;
using numlib::singleOrWide;

// The mean and deviation of the distribution as the header prints them. The mean is held
// in single precision, and the deviation is formed from that value; where either lies
// beyond the double range it is printed from its logarithm.
struct LogNormalMoments {
  std::string meanText;
  std::string sigmaText;
};

LogNormalMoments momentsOf(const model::LogNormal<float>& d) {
  const float sigmaStar = d.sigma;
  const double lnMean = numlib::logMean(d);
  const double mean = singleOrWide(std::exp(lnMean));
  LogNormalMoments out;
  out.meanText =
      std::isfinite(mean) && std::fabs(mean) >= DBL_MIN ? freeFormatQuantity(mean) : freeFormatFromLog(lnMean);
  const double sigma = numlib::logNormalDeviation(mean, sigmaStar);
  if (std::isfinite(sigma) && (std::fabs(sigma) >= DBL_MIN || sigmaStar == 0)) {
    out.sigmaText = freeFormatQuantity(sigma);
  } else {
    const double lnMeanHeld = std::isfinite(mean) && mean > 0 ? std::log(mean) : lnMean;
    out.sigmaText = freeFormatFromLog(numlib::logNormalLogDeviation(lnMeanHeld, sigmaStar));
  }
  return out;
}

// x = exp(µ* + σ*·z) through the value template; beyond the double range the picture's
// overflow mark stands before the value's exponent form.
std::string xText(const model::LogNormal<float>& d, float z, const std::string& picture) {
  const double lnX = numlib::logQuantileAt(d, z);
  const double x = std::exp(lnX);
  if (std::isfinite(x)) return dialogue::formatPicture(picture, singleOrWide(x));
  std::string wide = freeFormatFromLog(lnX);
  wide.pop_back();  // the trailing blank
  return "%" + wide;
}

dialogue::FractileTable table(const model::LogNormal<float>& d, SectionState&) {
  const LogNormalMoments moments = momentsOf(d);
  return {
      .countPrompt = "Cantidad de valores=",
      .parameterHeader = {"µ* = " + dialogue::freeFormat(d.mu) + "     σ* = " + dialogue::freeFormat(d.sigma) +
                              "    µ = " + moments.meanText + "    σ = " + moments.sigmaText,
                          ""},
      .reference = dialogue::withoutBlanks(moments.meanText),
      .headings = {{"z", dialogue::kZColumn}, {"x", dialogue::kXColumn}},
      .row =
          [d](float A, const dialogue::ColumnTemplates& templates) {
            const std::optional<float> z = standardFractile(A);
            if (!z) return dialogue::TableRow{{}, kNoFractileReason};
            return dialogue::TableRow{{zCell(*z), xText(d, *z, templates.value)}, {}};
          },
  };
}

}  // namespace

const SectionRecord& logNormalSection() {
  static const SectionRecord kSection{
      .titleIndent = 8,
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)", "    2 - Tabla de fractiles x dadas A = F(x)"},
      .heading = kNormalFamilyHeading,
      .dialogues = {tableDialogue<table>(
          "Calcularemos valores de x para distintos valores de área",
          {dialogue::parameterPrompt(catalogue::kLogNormalMean),
           dialogue::parameterPrompt(catalogue::kLogNormalDeviation, catalogue::kAnyValue)})},
  };
  return kSection;
}

}  // namespace invkav
