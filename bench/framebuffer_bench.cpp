// The graphics screen's drawing: lines on the screen, lines cut at its edges from ends far
// away (a curve's heights can reach millions of pixels), and the text cells.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "graphics/framebuffer.h"

namespace {

// Inputs come through volatile variables so that nothing is folded at compile time.
volatile double kFar = 1e30;
volatile double kMillions = 4.5e6;

void BM_LineOnScreen(benchmark::State& state) {
  platform::Framebuffer fb;
  fb.setDrawColour(4);
  for (auto _ : state) {
    fb.line(50, 150, 600, 30);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineOnScreen);

void BM_CurveStepOnScreen(benchmark::State& state) {
  platform::Framebuffer fb;
  fb.setDrawColour(4);
  for (auto _ : state) {
    fb.line(300, 80.25, 301, 81.75);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CurveStepOnScreen);

void BM_LineFromMillionsAway(benchmark::State& state) {
  platform::Framebuffer fb;
  fb.setDrawColour(4);
  const double far = kMillions;
  for (auto _ : state) {
    fb.line(51, 150 - far, 52, 149);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineFromMillionsAway);

void BM_LineFromFarBeyond(benchmark::State& state) {
  platform::Framebuffer fb;
  fb.setDrawColour(4);
  const double far = kFar;
  for (auto _ : state) {
    fb.line(-far, -far, far, far * 0.5);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineFromFarBeyond);

void BM_LegendLine(benchmark::State& state) {
  platform::Framebuffer fb;
  fb.setDrawColour(4);
  for (auto _ : state) {
    fb.locate(15, 10);
    fb.print("Distribucion de GUMBEL del mínimo");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LegendLine);

}  // namespace

int main(int argc, char** argv) {
  platform::Framebuffer fb;
  fb.setDrawColour(4);
  fb.line(51, 150 - kMillions, 52, 149);
  int drawn = 0;
  for (int y = 0; y < platform::Framebuffer::kHeight; ++y) drawn += fb.pixel(51, y) == 4 || fb.pixel(52, y) == 4;
  std::printf("pixels set by a line from %.3g pixels away: %d\n", static_cast<double>(kMillions), drawn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
