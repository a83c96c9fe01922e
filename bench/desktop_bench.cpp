// Speed of one table read and of one game-area search call, on the simulated desktop with the
// synthetic artwork of the tests.
#include <benchmark/benchmark.h>

#include "tests/desktop/desktop_world.h"

namespace {

constexpr int X = 150, Y = 300;

// The card table in a window of 848 × 900 (the tall layout): hand, pile, stock, knock box.
void ReadTableBench(benchmark::State& state) {
  DesktopWorld world;
  SyntheticBrowser browser(world.desktop, {100, 50, 948, 950});
  browser.ShowDiscardTurn({X, Y},
                          {"2H", "3H", "4H", "5S", "6S", "7S", "9D", "9C", "9H", "9S", "7C"}, "KS");
  if (!IsSet(world.screen.ReadTable(), kKnockButton))
    state.SkipWithError("table not read");
  for (auto _ : state)
    benchmark::DoNotOptimize(world.screen.ReadTable());
}
BENCHMARK(ReadTableBench)->Unit(benchmark::kMicrosecond);

// One call per region over a 1920 × 1080 browser that shows no game.
void LocateGameBench(benchmark::State& state) {
  DesktopWorld world;
  SyntheticBrowser browser(world.desktop, {0, 0, 1920, 1080});
  const int region = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // The calls before it, so that every timed call searches the same region.
    while (world.screen.Locator().RegionCounter() % 6 != region - 1)
      world.screen.LocateGame();
    state.ResumeTiming();
    benchmark::DoNotOptimize(world.screen.LocateGame());
  }
}
BENCHMARK(LocateGameBench)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// What the simulated desktop itself takes for the captures above (painting and composing the
// window), to tell the reader's own time from the stand-in's.
void SimGrabBench(benchmark::State& state) {
  DesktopWorld world;
  const Rect rect{0, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  SyntheticBrowser browser(world.desktop, rect);
  RgbImage image;
  for (auto _ : state)
    benchmark::DoNotOptimize(world.desktop.GrabScreen(rect, image));
}
BENCHMARK(SimGrabBench)->Args({848, 900})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
