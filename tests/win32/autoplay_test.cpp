// Tavlo's core plays the reference table's Windows window through the real API under Wine:
// window discovery by EnumWindows, the table read from BitBlt pixels, the engine, the play cycle
// on real timers, and every move a real SendInput click. Three games, start to end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "app/assistant.h"
#include "platform/win32/win32_platform.h"
#include "reftable/baseline_opponent.h"
#include "reftable/win32/table_window.h"

namespace {

// The main window's side of the cycle, with no window: the run is watched through the model.
class HiddenMainWindow : public PlayCycleView {
 public:
  void SetAutoPlayLook(bool) override {}
  void ShowRecord(const TableRecord&) override {}
  void ShowHints(const HintList&) override {}
  WindowHandle AutoPlayButton() const override { return kNoWindow; }
};

SettingsValues FastPlay() {
  SettingsValues settings;
  settings.playSpeed = 1;
  settings.alwaysPlayAgain = true;
  return settings;
}

TableOptions TallPage() {
  TableOptions options;
  options.layout = PageLayout::kTall;
  options.opponentThinkMs = 150;
  options.inviteFirst = true;
  options.feltSeed = 3;
  return options;
}

double MillisecondsOf(const std::function<void()>& work, int times) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i)
    work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
             .count() /
         times;
}

}  // namespace

TEST(AutoPlayUnderWine, TavloPlaysThreeGamesWithRealClicks) {
  GinGame game{GameConfig{11}};
  BaselineOpponent opponent{12, 150};
  TableWindow table(game, opponent, TallPage(), {40, 30});
  Win32Platform platform;
  HiddenMainWindow view;
  Assistant tavlo(platform, view, FastPlay(), FixedSeed(13));
  platform.SetTimerHandler([&](int id) { tavlo.cycle.OnTimer(id); });
  tavlo.cycle.Start();

  const auto pump = [&](int ms) {
    const std::uint32_t start = platform.TickCount();
    while (platform.TickCount() - start < static_cast<std::uint32_t>(ms)) {
      platform.PumpMessages();
      platform.Sleep(5);
    }
  };
  pump(1500);
  ASSERT_TRUE(tavlo.screen.IsGameLocated()) << tavlo.panes.Text(StatusPanes::kStatusLine);
  tavlo.cycle.ToggleAutoPlay();
  ASSERT_TRUE(tavlo.cycle.IsAutoPlay());

  // Three games in at most twenty minutes; a game that stands still for a minute has hung.
  const std::uint32_t start = platform.TickCount();
  std::uint32_t lastChange = start;
  int lastHands = -1;
  while (table.Model().GamesFinished() < 3 && platform.TickCount() - start < 20 * 60 * 1000) {
    pump(100);
    const int hands = table.Model().HandsFinished() * 1000 + game.DiscardsThisHand();
    if (hands != lastHands) {
      lastHands = hands;
      lastChange = platform.TickCount();
    }
    ASSERT_LT(platform.TickCount() - lastChange, 60'000u)
        << "no progress for a minute: " << tavlo.panes.Text(StatusPanes::kStatusLine);
  }
  // Let Tavlo read the last game's end screen before it is counted.
  pump(3000);
  EXPECT_EQ(table.Model().GamesFinished(), 3);
  EXPECT_EQ(table.Model().StrayClicks(), 0);
  EXPECT_EQ(tavlo.statistics.Games(), table.Model().GamesFinished());
  EXPECT_EQ(tavlo.statistics.Won(), table.Model().GamesWon());
  EXPECT_TRUE(tavlo.cycle.IsAutoPlay());

  // What a locate and a read cost through the real screen grab, for the record.
  tavlo.cycle.ToggleAutoPlay();
  std::printf("%s\n", TallyLine(table.Model()).c_str());
  std::printf("LocateGame %.2f ms, ReadTable %.2f ms through BitBlt\n",
              MillisecondsOf([&] { tavlo.screen.LocateGame(); }, 20),
              MillisecondsOf([&] { tavlo.screen.ReadTable(); }, 20));
}
