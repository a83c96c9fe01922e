// Tavlo's core plays ruru-table.exe, a program of its own, through the real API under Wine:
// window discovery by EnumWindows, the table read from BitBlt pixels, the engine, the play cycle
// on real timers, and every move a real SendInput click into the other program's window. Three
// games, start to end, judged by the table's own log.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "app/assistant.h"
#include "platform/win32/win32_platform.h"
#include "tools/win32/program_runs.h"

namespace {

// The main window's side of the cycle, with no window: the run is judged by the table's log.
class HiddenMainWindow : public PlayCycleView {
 public:
  void SetAutoPlayLook(bool) override {}
  void ShowRecord(const TableRecord&) override {}
  void ShowHints(const HintList&) override {}
  WindowHandle AutoPlayButton() const override { return kNoWindow; }
  void ShowNotice(const std::string&) override {}
};

SettingsValues FastPlay() {
  SettingsValues settings;
  settings.playSpeed = 1;
  settings.alwaysPlayAgain = true;
  return settings;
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

TEST(AutoPlayUnderWine, TavloPlaysThreeGamesOfTheTableProgramWithRealClicks) {
  const std::string log = TempPath("tavlo-ruru-table.jsonl");
  DeleteFileA(log.c_str());
  ChildProgram table(WindowsPath(RURU_TABLE_PATH),
                     "--layout tall --seed 11 --opponent-ms 150 --log \"" + log + "\"");
  ASSERT_TRUE(table.Started());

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
  // The program's window takes a few seconds to come up under Wine.
  for (int waited = 0; waited < 30'000 && !tavlo.screen.IsGameLocated(); waited += 500)
    pump(500);
  ASSERT_TRUE(tavlo.screen.IsGameLocated()) << tavlo.panes.Text(StatusPanes::kStatusLine);
  tavlo.cycle.ToggleAutoPlay();
  ASSERT_TRUE(tavlo.cycle.IsAutoPlay());

  // Three games in at most twenty minutes; a table that stands still for a minute has hung.
  const std::uint32_t start = platform.TickCount();
  std::uint32_t lastChange = start;
  std::string lastSeen;
  while (LastTally(log).games < 3 && platform.TickCount() - start < 20 * 60 * 1000) {
    pump(200);
    // What Tavlo sees moves on with every turn: the record, or the cards in the hand.
    std::string seen = tavlo.screen.CurrentRecord();
    for (const CCard& card : tavlo.memory.myHand)
      seen += CardText(card);
    if (seen != lastSeen) {
      lastSeen = seen;
      lastChange = platform.TickCount();
    }
    ASSERT_LT(platform.TickCount() - lastChange, 60'000u)
        << "nothing moved for a minute: " << tavlo.panes.Text(StatusPanes::kStatusLine);
  }
  pump(3000);  // Tavlo reads the last game's end screen
  const Tally tally = LastTally(log);
  EXPECT_EQ(tally.games, 3);
  EXPECT_EQ(tally.strayClicks, 0);
  EXPECT_EQ(tavlo.statistics.Games(), tally.games);
  EXPECT_EQ(tavlo.statistics.Won(), tally.wins);
  EXPECT_TRUE(tavlo.cycle.IsAutoPlay());

  // What a locate and a read cost through the real screen grab, for the record.
  tavlo.cycle.ToggleAutoPlay();
  std::printf("games %d, wins %d, hands %d, stray clicks %d\n", tally.games, tally.wins,
              tally.hands, tally.strayClicks);
  std::printf("LocateGame %.2f ms, ReadTable %.2f ms through BitBlt\n",
              MillisecondsOf([&] { tavlo.screen.LocateGame(); }, 20),
              MillisecondsOf([&] { tavlo.screen.ReadTable(); }, 20));
  DeleteFileA(log.c_str());
}
