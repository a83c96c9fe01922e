// tavlo-demo.exe: Tavlo as a user runs it, for anyone who wants to watch. Starts ruru-table.exe
// and tavlo.exe, puts the game beside Tavlo's window, clicks AutoPlay, lets a few games play and
// keeps a screenshot of each, then prints one summary line and closes both programs.
//   tavlo-demo.exe --table RURU-TABLE.EXE --tavlo TAVLO.EXE --screenshots FOLDER [--games N]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"

namespace {

constexpr DWORD kHangMs = 5 * 60 * 1000;  // no hand finished for that long: something is stuck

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

}  // namespace

int main() {
  std::map<std::string, std::string> arguments = Arguments();
  const std::string shots = arguments["--screenshots"];
  const int games = std::atoi(arguments.count("--games") ? arguments["--games"].c_str() : "3");
  if (arguments["--table"].empty() || arguments["--tavlo"].empty() || shots.empty() || games < 1)
    return Fail(
        "usage: tavlo-demo.exe --table RURU-TABLE.EXE --tavlo TAVLO.EXE --screenshots FOLDER "
        "[--games N]");

  const std::string tableLog = TempPath("tavlo-demo-table.jsonl");
  DeleteFileA(tableLog.c_str());
  ChildProgram table(arguments["--table"], "--layout tall --seed " +
                                               std::to_string(GetTickCount() % 1000) + " --log \"" +
                                               tableLog + "\"");
  const HWND browser = WaitForWindow(nullptr, "Gin Rummy - Ruru Games - Browser", 60'000);
  if (!table.Started() || browser == nullptr)
    return Fail("ruru-table.exe did not start");
  SetWindowPos(browser, nullptr, 250, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ChildProgram tavlo(arguments["--tavlo"], "");
  const HWND window = WaitForTavlo(60'000);
  if (!tavlo.Started() || window == nullptr)
    return Fail("tavlo.exe did not start");
  if (!SwitchAutoPlay(window, true, 60'000))
    return Fail("AutoPlay did not start: Tavlo did not find the game");
  SaveScreenshot(shots, "0-autoplay");

  int seen = 0;
  DWORD lastProgress = GetTickCount();
  Tally tally;
  while (tally.games < games) {
    Sleep(1000);
    const Tally now = LastTally(tableLog);
    if (now.hands != tally.hands || now.games != tally.games)
      lastProgress = GetTickCount();
    tally = now;
    for (; seen < tally.games; ++seen)
      SaveScreenshot(shots, "game-" + std::to_string(seen + 1));
    if (GetTickCount() - lastProgress > kHangMs)
      return Fail("no hand finished for five minutes; screenshots in " + shots);
  }
  SwitchAutoPlay(window, false, 10'000);
  SaveScreenshot(shots, "stopped");
  std::printf("tavlo-demo: games %d, won by Tavlo %d, hands %d, stray clicks %d\n", tally.games,
              tally.wins, tally.hands, tally.strayClicks);
  PostMessageW(window, WM_CLOSE, 0, 0);
  tavlo.Ended(10'000);
  return tally.strayClicks == 0 ? 0 : 1;
}
