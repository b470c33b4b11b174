#include "invkav/gumbel_section.h"

#include <cmath>
#include <string>
#include <string_view>

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/wide_quantity.h"
#include "invkav/closed_form_answer.h"
#include "invkav/result_lines.h"
#include "invkav/typed_dialogues.h"
#include "invkav/variable_prompts.h"
#include "numlib/gumbel_maximum.h"
#include "numlib/gumbel_minimum.h"
#include "numlib/models.h"
#include "numlib/single_precision_limits.h"

namespace invkav {

namespace {

using dialogue::freeFormat;
using dialogue::freeFormatQuantity;
using numlib::singleOrWide;

// The values each dialogue reads, in the order of its prompts.
struct ModeGiven {
  float A, x, beta;
};
struct ScaleGiven {
  float A, x, theta;
};

// What tells the two distributions apart: the library's formulas of the inverse problems
// (the table's come from the typed struct). Both have mode Θ and scale ß; every inverse
// formula is written in the level term of A.
struct GumbelFormulas {
  double (*levelTerm)(float A);
  double (*cdf)(double x, double theta, double beta);
  double (*mode)(double x, double beta, double levelTerm);
  double (*scale)(double x, double theta, double levelTerm);
};

template <class Model>
constexpr GumbelFormulas kFormulas = {};

template <>
constexpr GumbelFormulas kFormulas<model::GumbelMinimum<float>> = {
    .levelTerm = numlib::gumbelMinimumLevelTerm,
    .cdf = numlib::gumbelMinimumCdf,
    .mode = numlib::gumbelMinimumMode,
    .scale = numlib::gumbelMinimumScale,
};

template <>
constexpr GumbelFormulas kFormulas<model::GumbelMaximum<float>> = {
    .levelTerm = numlib::gumbelMaximumLevelTerm,
    .cdf = numlib::gumbelMaximumCdf,
    .mode = numlib::gumbelMaximumMode,
    .scale = numlib::gumbelMaximumScale,
};

template <class Model>
ResultLines mode(const ModeGiven& v) {
  constexpr const GumbelFormulas& f = kFormulas<Model>;
  const float A = v.A, x = v.x, beta = v.beta;
  const double theta = singleOrWide(f.mode(x, beta, f.levelTerm(A)));
  return closedFormLines(
      theta, [&](float t) { return f.cdf(x, t, beta); }, A, "Θ", "F(x/Θ,ß)",
      [&](double t) -> ResultLines {
        return {"La solución es Θ = " + freeFormatQuantity(t), "",
                checkLine("es decir F(", freeFormat(x), freeFormatQuantity(t), freeFormat(beta), f.cdf(x, t, beta))};
      });
}

template <class Model>
ResultLines scale(const ScaleGiven& v) {
  constexpr const GumbelFormulas& f = kFormulas<Model>;
  const float A = v.A, x = v.x, theta = v.theta;
  // A level term of 0 is the area F takes at x = Θ for every ß, so with x ≠ Θ no scale
  // gives it; it falls under the same error line.
  const double levelTerm = f.levelTerm(A);
  const double beta = levelTerm != 0 ? singleOrWide(f.scale(x, theta, levelTerm)) : 0.0;
  if (!(beta > 0) || !std::isfinite(beta)) return {"ERROR: No existe parámetro ß"};
  return closedFormLines(
      beta, [&](float b) { return f.cdf(x, theta, b); }, A, "ß", "F(x/Θ,ß)",
      [&](double b) -> ResultLines {
        return {"La solución es ß = " + freeFormatQuantity(b),
                checkLine("es decir F(", freeFormat(x), freeFormat(theta), freeFormatQuantity(b), f.cdf(x, theta, b))};
      });
}

template <class Model>
dialogue::FractileTable table(const Model& d, SectionState&) {
  const double mu = singleOrWide(numlib::mean(d));
  const double sigma = singleOrWide(numlib::deviation(d));
  return {
      .parameterHeader = {"Θ = " + freeFormat(d.theta) + "     ß = " + freeFormat(d.beta) +
                              "    µ = " + freeFormatQuantity(mu) + "    σ = " + freeFormatQuantity(sigma),
                          ""},
      .reference = dialogue::withoutBlanks(freeFormatQuantity(mu)),
      .headings = {{"x"}},
      .row =
          [d](float A, const dialogue::ColumnTemplates&) {
            return dialogue::TableRow{{freeFormatQuantity(numlib::quantile(d, A))}, {}};
          },
  };
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = F(x/Θ,ß) = ",
                             .accepts = catalogue::kOpenUnit};
constexpr const Prompt& kPromptX = kAnyXPrompt;
constexpr std::string_view kPromptTheta = catalogue::kGumbelMode.prompt;
constexpr std::string_view kPromptBeta = catalogue::kScaleBeta.prompt;

template <class Model>
SectionRecord gumbelSection() {
  return {
      .titleIndent = 4,
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                  "    2 - Dada A = F(x/Θ,ß) calcular Θ dados A, x y ß",
                  "    3 - Dada A = F(x/Θ,ß) calcular ß dados A, x y Θ",
                  "    4 - Dada A = F(x/Θ,ß) calcular x dados A, Θ y ß"},
      .heading = {.emptyLinesBefore = 1},
      .dialogues =
          {
              solveDialogue<mode<Model>>(
                  "  Calcularemos Θ, dados A, x y ß.",
                  {kPromptA, kPromptX, {.text = kPromptBeta, .emptyLines = 2, .accepts = catalogue::kPositive}}),
              solveDialogue<scale<Model>>("  Calcularemos ß, dados A, x y Θ.",
                                          {kPromptA, kPromptX, {.text = kPromptTheta}}),
              tableDialogue<table<Model>>("  Calcularemos x, dados A, Θ y ß."),
          },
  };
}

}  // namespace

const SectionRecord& gumbelMinimumSection() {
  static const SectionRecord kSection = gumbelSection<model::GumbelMinimum<float>>();
  return kSection;
}

const SectionRecord& gumbelMaximumSection() {
  static const SectionRecord kSection = gumbelSection<model::GumbelMaximum<float>>();
  return kSection;
}

}  // namespace invkav
