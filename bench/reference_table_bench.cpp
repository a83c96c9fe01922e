// Speed of one table read on each screen of the reference table, read with the program's own
// captured pictures and glyph table, once the screen's origin is known; and of the simulated
// desktop's capture of the hosted table that each tick of play starts with.
#include <benchmark/benchmark.h>

#include "draw/bilinear_scale.h"
#include "reftable/baseline_opponent.h"
#include "reftable/host/table_host.h"

#include "reftable/screens/card_table_screen.h"
#include "reftable/screens/game_over_screen.h"
#include "reftable/screens/hand_result_screen.h"
#include "reftable/screens/invitation_screen.h"
#include "reftable/screens/lobby_screen.h"
#include "reftable/screens/site_dialog_screen.h"
#include "tests/screens/table_world.h"

namespace {

RgbImage CardTable() {
  CardTableView view;
  view.layout = PageLayout::kTall;
  for (const char* card : {"AH", "2H", "3H", "5S", "6S", "7S", "9D", "9C", "9H", "9S", "7C"})
    view.hand.push_back({card[0], card[1]});
  view.pileTop = CardFace{'K', 'S'};
  view.knockButton = view.turnStrip = true;
  view.questions.moreTime = view.questions.playAgainTicks = true;
  return RenderCardTable(view);
}

RgbImage DialogPage(SiteDialog dialog) {
  RgbImage page = RenderSiteHome(PageLayout::kSite);
  DrawSiteDialog(page, dialog, false);
  return page;
}

// The screen's read, timed after the reads that found its origin (or, for a dialog, after the
// home page that showed the house).
void ReadScreen(benchmark::State& state, std::vector<RgbImage> pages) {
  TableWorld world(pages.front());
  for (const RgbImage& page : pages) {
    world.browser.Show(page);
    for (int read = 0; read < 8; ++read)
      world.screen.ReadTable();
  }
  if (!world.screen.IsGameLocated())
    state.SkipWithError("screen not located");
  for (auto _ : state)
    benchmark::DoNotOptimize(world.screen.ReadTable());
}

BENCHMARK_CAPTURE(ReadScreen, card_table_with_questions, {CardTable()})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScreen, hand_result, {RenderHandResult({})})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScreen, game_over, {RenderGameOver({})})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScreen, invitation, {RenderInvitation({})})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScreen, lobby, {RenderLobby({})})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScreen, site_dialog,
                  {RenderSiteHome(PageLayout::kSite), DialogPage(SiteDialog::kContinueGame)})
    ->Unit(benchmark::kMicrosecond);

// The card table read on a display scaled to DPI / 96, the page enlarged as the browser does it;
// the pictures and glyphs made for the scale are made by the reads before the timed ones.
void ReadScaledCardTable(benchmark::State& state, int dpi) {
  const RgbImage page = CardTable();
  const GameScale scale{dpi};
  TableWorld world(ScaleBilinear(page, scale.Length(page.width), scale.Length(page.height)), dpi);
  for (int read = 0; read < 8; ++read)
    world.screen.ReadTable();
  if (!world.screen.IsGameLocated() || !world.screen.LastReadReliable())
    state.SkipWithError("card table not read");
  for (auto _ : state)
    benchmark::DoNotOptimize(world.screen.ReadTable());
}

BENCHMARK_CAPTURE(ReadScaledCardTable, at_100_percent, 96)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScaledCardTable, at_150_percent, 144)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScaledCardTable, at_200_percent, 192)->Unit(benchmark::kMicrosecond);

// A read while the game is lost, of a browser showing a page with nothing of the game: each
// read, two seconds after the last, also probes one of the other zoom levels for one anchor,
// over the whole window, in turn.
void ReadLostGameWithZoomProbe(benchmark::State& state, int dpi) {
  const GameScale scale{dpi};
  TableWorld world(RgbImage(scale.Length(848), scale.Length(600), MakeColour(250, 250, 250)), dpi);
  for (auto _ : state) {
    world.desktop.Sleep(2000);
    benchmark::DoNotOptimize(world.screen.ReadTable());
  }
  if (world.screen.IsGameLocated() || world.screen.Locator().GameZoomedAway())
    state.SkipWithError("a game was found on a blank page");
}

BENCHMARK_CAPTURE(ReadLostGameWithZoomProbe, at_100_percent, 96)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadLostGameWithZoomProbe, at_200_percent, 192)->Unit(benchmark::kMicrosecond);

// The capture of the table's window that a tick of AutoPlay makes: most ticks find the table as
// the last one left it; after a move the table draws itself anew.
void GrabTableWindow(benchmark::State& state, bool gameMoved) {
  SimDesktop desktop;
  GinGame game(GameConfig{3});
  BaselineOpponent opponent(4);
  TableHost host(desktop, game, opponent, {});
  Rect window;
  desktop.WindowRect(host.Window(), window);
  RgbImage image;
  for (auto _ : state) {
    if (gameMoved)
      host.GameChanged();
    benchmark::DoNotOptimize(desktop.GrabScreen(window, image));
  }
}

BENCHMARK_CAPTURE(GrabTableWindow, unchanged, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GrabTableWindow, after_a_move, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
