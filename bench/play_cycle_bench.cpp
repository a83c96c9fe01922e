// The play cycle's monitor tick, which runs every 500 ms for the life of the window: with the
// game located (a table read, the engine asked for its hint, the panel painted), and with a
// browser window that shows no game (the game-area search, one region a tick). The counter
// `core%` is the share of one core the tick costs at its period.
#include <benchmark/benchmark.h>

#include <chrono>

#include <random>
#include "app/rgb_canvas.h"

#include "tools/play/play_session.h"

namespace {

constexpr double kMonitorPeriodSeconds = 0.5;

void ReportCoreShare(benchmark::State& state, double seconds) {
  state.counters["core%"] =
      seconds / static_cast<double>(state.iterations()) / kMonitorPeriodSeconds * 100.0;
}

void MonitorTickLocated(benchmark::State& state) {
  PlaySession session({.seed = 23, .layout = PageLayout::kSite});
  session.Run(10'000, [&] { return session.tavlo.screen.IsGameLocated(); });
  session.PressPlayHint();  // PLAY ROBOT: the card table from here on
  session.Run(20'000, [&] { return session.game.ToMove() == 0; });
  session.Run(1000);
  if (!session.tavlo.screen.IsGameLocated() || session.tavlo.screen.Locator().OriginKind() != 5)
    state.SkipWithError("the card table was not read");
  RgbImage panel(TavloDisplay::kWidth, TavloDisplay::kHeight);
  RgbCanvas canvas(panel);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    session.tavlo.cycle.OnTimer(kMonitorTimer);
    session.panel.Paint(canvas);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportCoreShare(state, seconds);
}
BENCHMARK(MonitorTickLocated)->Unit(benchmark::kMillisecond)->UseRealTime();

// A full-screen browser showing some other page: text-like speckles on white. Its picture never
// changes, so the desktop draws it once and a grab only copies it, as a screen grab does.
void ShowOtherPage(SimDesktop& desktop) {
  const WindowHandle browser =
      desktop.CreateWindow({"Chrome_WidgetWin_1", "News - Browser", {0, 0, 1920, 1080}});
  desktop.CreateWindow({"Chrome_RenderWidgetHostHWND", "", {8, 80, 1912, 1072}, browser});
  desktop.SetPainter(
      browser,
      [](RgbImage& surface) {
        std::mt19937 ink(7);
        for (Colour& pixel : surface.pixels)
          pixel = ink() % 9 == 0 ? MakeColour(40, 40, 60) : MakeColour(255, 255, 255);
      },
      [] { return std::uint64_t{1}; });
  desktop.SetForegroundWindow(browser);
}

void MonitorTickSearching(benchmark::State& state) {
  SimDesktop desktop;
  ShowOtherPage(desktop);
  SimMainWindow window(desktop, {1600, 40});
  Assistant tavlo(desktop, window, SettingsValues{}, FixedSeed(5));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    tavlo.cycle.OnTimer(kMonitorTimer);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (tavlo.panes.Text(StatusPanes::kStatusLine) != "Searching for game area" &&
      tavlo.panes.Text(StatusPanes::kStatusLine) != "searching for game area")
    state.SkipWithError("the browser was not searched");
  ReportCoreShare(state, seconds);
}
BENCHMARK(MonitorTickSearching)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
