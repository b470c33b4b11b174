#include "invkav/log_normal_section.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "invkav/normal_family.h"
#include "invkav/wide_quantity.h"
#include "numlib/log_normal.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

namespace {

// The mean and deviation of the distribution as the header prints them. The mean is held
// in single precision, and the deviation is formed from that value; where either lies
// beyond the double range it is printed from its logarithm.
struct LogNormalMoments {
  std::string meanText;
  std::string sigmaText;
};

LogNormalMoments momentsOf(float muStar, float sigmaStar) {
  const double lnMean = numlib::logNormalLogMean(muStar, sigmaStar);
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
std::string xText(float muStar, float sigmaStar, float z, const std::string& picture) {
  const double lnX = numlib::logNormalLogFractile(muStar, sigmaStar, z);
  const double x = std::exp(lnX);
  if (std::isfinite(x)) return dialogue::formatPicture(picture, singleOrWide(x));
  std::string wide = freeFormatFromLog(lnX);
  wide.pop_back();  // the trailing blank
  return "%" + wide;
}

dialogue::FractileTable table(const Values& v, SectionState&) {
  const float muStar = v[0], sigmaStar = v[1];
  const LogNormalMoments moments = momentsOf(muStar, sigmaStar);
  return {
      .countPrompt = "Cantidad de valores=",
      .title = "DISTRIBUCION LOG-NORMAL",
      .parameterHeader = {"µ* = " + dialogue::freeFormat(muStar) + "     σ* = " + dialogue::freeFormat(sigmaStar) +
                              "    µ = " + moments.meanText + "    σ = " + moments.sigmaText,
                          ""},
      .reference = withoutBlanks(moments.meanText),
      .headings = {{"z", dialogue::kZColumn}, {"x", dialogue::kXColumn}},
      .row =
          [muStar, sigmaStar](float A, const dialogue::ColumnTemplates& templates) {
            const std::optional<float> z = standardFractile(A);
            if (!z) return dialogue::TableRow{{}, kNoFractileReason};
            return dialogue::TableRow{{zCell(*z), xText(muStar, sigmaStar, *z, templates.value)}, {}};
          },
  };
}

}  // namespace

const SectionRecord& logNormalSection() {
  static const SectionRecord kSection{
      .title = "        DISTRIBUCION LOG-NORMAL",
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)", "    2 - Tabla de fractiles x dadas A = F(x)"},
      .heading = "DISTRIBUCION LOG-NORMAL\n\nCalcularemos valores de x para distintos valores de área\n\n",
      .dialogues = {{.prompts = {dialogue::parameterPrompt(catalogue::kLogNormalMean), dialogue::parameterPrompt(catalogue::kLogNormalDeviation, catalogue::kAnyValue)}, .table = table}},
  };
  return kSection;
}

}  // namespace invkav
