// PROBKAV's costs: the answer and the graph of a question (the range, the curve, the picture
// over 17 rows of 10 x 20 cells with its PNG), a move of the bound (the answer and the
// picture again over the same curve), the picture's encoding for a terminal (kitty, sixel),
// and the three saved files.

#include <benchmark/benchmark.h>

#include "catalogue/distributions.h"
#include "graphics/true_colour_picture.h"
#include "probkav/graph_drawing.h"
#include "probkav/graph_files.h"
#include "probkav/graph_scene.h"
#include "probkav/probability_answer.h"

namespace {

using namespace probkav;

constexpr int kWidth = 800;
constexpr int kHeight = 340;

struct Case {
  int code;
  std::array<double, 3> parameters;
  Question question;
};

const Case kCases[] = {
    {7, {50, 10, 0}, plainQuestion(Form::Interval, 40, 60)},
    {1, {20, 0.3, 0}, plainQuestion(Form::Left, 4)},
    {1, {1e5, 0.4, 0}, plainQuestion(Form::Left, 40100)},
    {9, {0.5, 1, 0}, plainQuestion(Form::Right, 2)},
    {22, {4, 10, 2.5}, plainQuestion(Form::Interval, 0.8, 3)},
};

ChosenDistribution chosenOf(const Case& c) { return chooseDistribution(catalogue::byCode(c.code), c.parameters); }

void BM_AnswerAndGraph(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const ChosenDistribution d = chosenOf(c);
  for (auto _ : state) {
    const Answer answer = answerOf(d, c.question);
    const GraphScene scene = graphScene(d, c.question, answer, plotRange(d, c.question));
    benchmark::DoNotOptimize(renderGraph(scene, kWidth, kHeight));
  }
  state.SetLabel("code " + std::to_string(c.code));
}
BENCHMARK(BM_AnswerAndGraph)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_MoveBound(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const ChosenDistribution d = chosenOf(c);
  GraphScene scene = graphScene(d, c.question, answerOf(d, c.question), plotRange(d, c.question));
  Question q = c.question;
  const double step = (scene.range.upper - scene.range.lower) / 100;
  int direction = 1;
  for (auto _ : state) {
    q.a += direction * (d.discrete() ? 1.0 : step);
    direction = -direction;
    setQuestion(scene, q, answerOf(d, q));
    benchmark::DoNotOptimize(renderGraph(scene, kWidth, kHeight));
  }
  state.SetLabel("code " + std::to_string(c.code));
}
BENCHMARK(BM_MoveBound)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The picture of a move as the terminal receives it: kitty (the PNG in base64) or sixel (the
// 252-colour image), the curve of the normal or the binomial's bars.
void BM_TerminalPicture(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const ChosenDistribution d = chosenOf(c);
  const GraphScene scene = graphScene(d, c.question, answerOf(d, c.question), plotRange(d, c.question));
  platform::TrueColourPicture picture = renderGraph(scene, kWidth, kHeight);
  picture.rows = 17;
  const bool sixel = state.range(1) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sixel ? platform::encodeSixelPicture(picture) : platform::encodeKittyPicture(picture));
  }
  state.SetLabel("code " + std::to_string(c.code) + (sixel ? " sixel" : " kitty"));
}
BENCHMARK(BM_TerminalPicture)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_ThreeFiles(benchmark::State& state) {
  const Case& c = kCases[0];
  const ChosenDistribution d = chosenOf(c);
  const GraphScene scene = graphScene(d, c.question, answerOf(d, c.question), plotRange(d, c.question));
  for (auto _ : state) {
    benchmark::DoNotOptimize(graphPng(scene));
    benchmark::DoNotOptimize(graphSvg(scene));
    benchmark::DoNotOptimize(graphPdf(scene));
  }
}
BENCHMARK(BM_ThreeFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
