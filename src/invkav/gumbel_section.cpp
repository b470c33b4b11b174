/*
 * Solves the Gumbel distributions of the minimum and of the maximum for Θ, ß or x with one set of
 * templates. A table of formulas, given as a template argument, is all that separates the two in
 * the calculations. Each dialogue turns A into its level term and applies an inverse formula; for
 * Θ and ß the answer then goes to closedFormLines, which weighs it against the check line. Values
 * arrive by position, so the prompts and the indices that read them must keep the same order.
 */
#include "invkav/gumbel_section.h"

#include <cmath>
#include <string>
#include <string_view>

#include "invkav/closed_form_answer.h"
#include "invkav/result_lines.h"
#include "invkav/wide_quantity.h"
#include "numlib/gumbel_deviation.h"
#include "numlib/gumbel_maximum.h"
#include "numlib/gumbel_minimum.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"

namespace invkav {

namespace {

using dialogue::freeFormat;

// What tells the two distributions apart: the table's title and the library's formulas.
// Both have mode Θ and scale ß; every inverse formula is written in the level term of A.
struct GumbelFormulas {
  std::string_view tableTitle;
  // The term is 0 at the area F takes at the mode, about 0.632 for the minimum and 0.368 for the
  // maximum.
  double (*levelTerm)(float A);
  double (*cdf)(double x, double theta, double beta);
  double (*mode)(double x, double beta, double levelTerm);
  double (*scale)(double x, double theta, double levelTerm);
  double (*fractile)(double theta, double beta, double levelTerm);
  double (*mean)(double theta, double beta);
};

// Stays at namespace scope because a reference template argument needs an object with static
// storage.
constexpr GumbelFormulas kMinimum = {
    .tableTitle = "DISTRIBUCION DE GUMBEL DEL MINIMO",
    .levelTerm = numlib::gumbelMinimumLevelTerm,
    .cdf = numlib::gumbelMinimumCdf,
    .mode = numlib::gumbelMinimumMode,
    .scale = numlib::gumbelMinimumScale,
    .fractile = numlib::gumbelMinimumFractile,
    .mean = numlib::gumbelMinimumMean,
};

constexpr GumbelFormulas kMaximum = {
    .tableTitle = "DISTRIBUCION DE GUMBEL DEL MAXIMO",
    .levelTerm = numlib::gumbelMaximumLevelTerm,
    .cdf = numlib::gumbelMaximumCdf,
    .mode = numlib::gumbelMaximumMode,
    .scale = numlib::gumbelMaximumScale,
    .fractile = numlib::gumbelMaximumFractile,
    .mean = numlib::gumbelMaximumMean,
};

// The formulas are bound at compile time, so each instance is a plain function that carries no
// state of its own.
template <const GumbelFormulas& f>
ResultLines mode(const Values& v) {
  const float A = v[0], x = v[1], beta = v[2];
  const double theta = singleOrWide(f.mode(x, beta, f.levelTerm(A)));
  // The first function tries single-precision candidates for Θ, the second writes the lines for
  // the answer chosen. Both capture by reference, which holds because the locals outlive this
  // call.
  return closedFormLines(
      theta, [&](float t) { return f.cdf(x, t, beta); }, A, "Θ", "F(x/Θ,ß)",
      [&](double t) -> ResultLines {
        return {"La solución es Θ = " + freeFormatQuantity(t), "",
                checkLine("es decir F(", freeFormat(x), freeFormatQuantity(t), freeFormat(beta), f.cdf(x, t, beta))};
      });
}

template <const GumbelFormulas& f>
ResultLines scale(const Values& v) {
  const float A = v[0], x = v[1], theta = v[2];
  // A level term of 0 is the area F takes at x = Θ for every ß, so with x ≠ Θ no scale
  // gives it; it falls under the same error line.
  const double levelTerm = f.levelTerm(A);
  // A zero term would be a divisor here, so it is replaced by ß = 0, which the next test rejects.
  const double beta = levelTerm != 0 ? singleOrWide(f.scale(x, theta, levelTerm)) : 0.0;
  // The negated test also catches NaN. A negative ß means x lies on the wrong side of Θ for this
  // A: for the minimum with A = 0.9, x = 3 and Θ = 5, the term is about 0.834 and ß would be
  // −2/0.834, about −2.4.
  if (!(beta > 0) || !std::isfinite(beta)) return {"ERROR: No existe parámetro ß"};
  return closedFormLines(
      beta, [&](float b) { return f.cdf(x, theta, b); }, A, "ß", "F(x/Θ,ß)",
      [&](double b) -> ResultLines {
        return {"La solución es ß = " + freeFormatQuantity(b),
                checkLine("es decir F(", freeFormat(x), freeFormat(theta), freeFormatQuantity(b), f.cdf(x, theta, b))};
      });
}

template <const GumbelFormulas& f>
dialogue::FractileTable table(const Values& v, SectionState&) {
  // Here Θ comes first and ß second, unlike the other dialogues, which start with A; the table
  // supplies A row by row.
  const float theta = v[0], beta = v[1];
  const double mu = singleOrWide(f.mean(theta, beta));
  // The deviation depends on ß alone and is the same for both distributions, so it is not part of
  // the formula table.
  const double sigma = singleOrWide(numlib::gumbelDeviation(beta));
  return {
      .title = std::string(f.tableTitle),
      .parameterHeader = {"Θ = " + freeFormat(theta) + "     ß = " + freeFormat(beta) +
                              "    µ = " + freeFormatQuantity(mu) + "    σ = " + freeFormatQuantity(sigma),
                          ""},
      .reference = withoutBlanks(freeFormatQuantity(mu)),
      .headings = {{"x"}},
      .row =
          [theta, beta](float A, const dialogue::ColumnTemplates&) {
            // Θ and ß are copied into the row function, which is called after this function
            // returns. With Θ = 0, ß = 1 and A = 0.5 the row shows about −0.367 for the minimum
            // and 0.367 for the maximum.
            return dialogue::TableRow{{freeFormatQuantity(f.fractile(theta, beta, f.levelTerm(A)))}, {}};
          },
  };
}

constexpr Prompt kPromptA = {.text = "Probabilidad acumulada izquierda A = F(x/Θ,ß) = ", .accepts = catalogue::kOpenUnit};
constexpr Prompt kPromptX = {.text = "Valor de la variable x = "};
constexpr std::string_view kPromptTheta = catalogue::kGumbelMode.prompt;
constexpr std::string_view kPromptBeta = catalogue::kScaleBeta.prompt;

// The texts come in as arguments, while the options, prompts and order of the dialogues are
// shared, so a change here reaches both sections.
template <const GumbelFormulas& f>
SectionRecord gumbelSection(std::string_view menuTitle, std::string_view heading) {
  return {
      .title = menuTitle,
      .options = {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                  "    2 - Dada A = F(x/Θ,ß) calcular Θ dados A, x y ß",
                  "    3 - Dada A = F(x/Θ,ß) calcular ß dados A, x y Θ",
                  "    4 - Dada A = F(x/Θ,ß) calcular x dados A, Θ y ß"},
      .heading = heading,
      .dialogues =
          {
              {.intro = "  Calcularemos Θ, dados A, x y ß.",
               .prompts = {kPromptA, kPromptX, {.text = kPromptBeta, .emptyLines = 2, .accepts = catalogue::kPositive}},
               .solve = mode<f>},
              {.intro = "  Calcularemos ß, dados A, x y Θ.",
               .prompts = {kPromptA, kPromptX, {.text = kPromptTheta}},
               .solve = scale<f>},
              {.intro = "  Calcularemos x, dados A, Θ y ß.",
               .prompts = parameterPrompts(catalogue::byCode(11)),
               .table = table<f>},
          },
  };
}

}  // namespace

const SectionRecord& gumbelMinimumSection() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const SectionRecord kSection =
      gumbelSection<kMinimum>("    DISTRIBUCION DE GUMBEL DEL MINIMO", "\nDISTRIBUCION DE GUMBEL DEL MINIMO.");
  return kSection;
}

const SectionRecord& gumbelMaximumSection() {
  static const SectionRecord kSection =
      gumbelSection<kMaximum>("    DISTRIBUCION DE GUMBEL DEL MAXIMO", "\nDISTRIBUCION DE GUMBEL DEL MAXIMO.");
  return kSection;
}

}  // namespace invkav
