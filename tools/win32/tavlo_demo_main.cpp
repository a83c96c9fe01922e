// tavlo-demo.exe: Tavlo as a user runs it, for anyone who wants to watch. Starts ruru-table.exe
// and tavlo.exe, puts the game beside Tavlo's window, clicks AutoPlay, lets a few games play at
// the table's normal pace, keeps a screenshot and prints a line as each ends, then prints one
// summary line and closes both programs. Progress is judged by the table's log, which grows with
// every move: when nothing moves for three minutes it gives up and says what Tavlo and the table
// were showing.
//   tavlo-demo.exe --table RURU-TABLE.EXE --tavlo TAVLO.EXE --screenshots FOLDER [--games N]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"

namespace {

// A move comes every few seconds at the table's normal pace, a hand ends within a few minutes:
// no move for this long means something is stuck.
constexpr DWORD kStallMs = 3 * 60 * 1000;

std::map<std::string, std::string> Arguments() {
  std::map<std::string, std::string> arguments;
  for (int i = 1; i + 1 < __argc; i += 2)
    arguments[__argv[i]] = __argv[i + 1];
  return arguments;
}

int Fail(const std::string& why) {
  std::printf("tavlo-demo: %s\n", why.c_str());
  return 1;
}

std::string Clock(DWORD ms) {
  const DWORD seconds = ms / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lu:%02lu", static_cast<unsigned long>(seconds / 60),
                static_cast<unsigned long>(seconds % 60));
  return text;
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::map<std::string, std::string> arguments = Arguments();
  const std::string shots = arguments["--screenshots"];
  const int games = std::atoi(arguments.count("--games") ? arguments["--games"].c_str() : "3");
  if (arguments["--table"].empty() || arguments["--tavlo"].empty() || shots.empty() || games < 1)
    return Fail(
        "usage: tavlo-demo.exe --table RURU-TABLE.EXE --tavlo TAVLO.EXE --screenshots FOLDER "
        "[--games N]");

  const std::string tableLog = TempPath("tavlo-demo-table.jsonl");
  DeleteFileA(tableLog.c_str());
  // Each run deals other cards: the seed comes from the wall clock, as a fresh Wine session's
  // tick count starts from about the same value every time.
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const unsigned seed =
      (static_cast<unsigned long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime) / 10'000'000 %
      1000;
  std::printf("tavlo-demo: the table deals from seed %u\n", seed);
  ChildProgram table(arguments["--table"], "--layout tall --seed " + std::to_string(seed) +
                                               " --log \"" + tableLog + "\"");
  const HWND browser = WaitForWindow(nullptr, "Gin Rummy - Ruru Games - Browser", 60'000);
  if (!table.Started() || browser == nullptr)
    return Fail("ruru-table.exe did not start");
  SetWindowPos(browser, nullptr, 250, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ChildProgram tavlo(arguments["--tavlo"], "");
  const HWND window = WaitForTavlo(60'000);
  if (!tavlo.Started() || window == nullptr)
    return Fail("tavlo.exe did not start");
  if (!SwitchAutoPlay(window, true, 60'000))
    return Fail("AutoPlay did not start: Tavlo did not find the game; Tavlo says: " +
                TavloStatus(window));
  SaveScreenshot(shots, "0-autoplay");
  std::printf("tavlo-demo: AutoPlay is on; a line per game follows\n");

  const DWORD start = GetTickCount();
  DWORD lastProgress = start;
  Tally tally;
  while (tally.games < games) {
    Sleep(1000);
    const Tally now = LastTally(tableLog);
    if (now.moves != tally.moves || now.hands != tally.hands || now.games != tally.games)
      lastProgress = GetTickCount();
    for (int game = tally.games + 1; game <= now.games; ++game) {
      SaveScreenshot(shots, "game-" + std::to_string(game));
      std::printf(
          "game %d ended: games %d, won by Tavlo %d, hands %d, stray clicks %d, "
          "elapsed %s\n",
          game, now.games, now.wins, now.hands, now.strayClicks,
          Clock(GetTickCount() - start).c_str());
    }
    tally = now;
    if (GetTickCount() - lastProgress > kStallMs) {
      SaveScreenshot(shots, "stalled");
      std::printf(
          "tavlo-demo: nothing moved on the table for three minutes\n"
          "  Tavlo says: %s\n  the table's last state: %s\n",
          TavloStatus(window).c_str(),
          tally.line.empty() ? "(nothing logged)" : tally.line.c_str());
      return Fail("gave up; the last screenshot is stalled.png in " + shots);
    }
  }
  SwitchAutoPlay(window, false, 10'000);
  SaveScreenshot(shots, "stopped");
  std::printf("tavlo-demo: games %d, won by Tavlo %d, hands %d, stray clicks %d, elapsed %s\n",
              tally.games, tally.wins, tally.hands, tally.strayClicks,
              Clock(GetTickCount() - start).c_str());
  PostMessageW(window, WM_CLOSE, 0, 0);
  tavlo.Ended(10'000);
  return tally.strayClicks == 0 ? 0 : 1;
}
