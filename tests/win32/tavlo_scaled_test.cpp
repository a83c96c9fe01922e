// tavlo.exe beside ruru-table.exe under Wine on a display scaled to 150 %: run in a Wine session
// whose display is at 144 DPI (scripts/wine-session start FOLDER 144), as a user's setting is.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/window_dpi.h"
#include "tests/win32/program_folder.h"
#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"

// A user's display at 150 %: the browser draws the page at 144 DPI, enlarged, and Tavlo finds,
// reads and plays it there with the pictures and glyphs it makes for the scale.
TEST(TavloOnAScaledDisplay, PlaysTwoGamesAt150Percent) {
  const std::string tableLog = TempPath("tavlo-e2e-table-150.jsonl");
  DeleteFileA(tableLog.c_str());
  ChildProgram table(WindowsPath(RURU_TABLE_PATH),
                     "--layout site --seed 5 --opponent-ms 150 --log \"" + tableLog + "\"");
  ASSERT_TRUE(table.Started());
  const HWND browser = WaitForWindow(nullptr, "Gin Rummy - Ruru Games - Browser", 30'000);
  ASSERT_NE(browser, nullptr);
  ASSERT_EQ(DpiOfWindow(browser), 144) << "the session's display is not at 150 %";
  // The enlarged game at the screen's right edge, Tavlo's window left of it.
  ASSERT_TRUE(WaitFor(5000, [&] {
    const RECT r = ScreenRectOf(browser);
    return r.right - r.left > 1272;
  }));
  const RECT page = ScreenRectOf(browser);
  const int left = GetSystemMetrics(SM_CXSCREEN) - (page.right - page.left);
  SetWindowPos(browser, nullptr, left, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ProgramFolder folder;
  ChildProgram tavlo(folder.Program(), "");
  ASSERT_TRUE(tavlo.Started());
  const HWND window = WaitForTavlo(30'000);
  ASSERT_NE(window, nullptr);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_LE(ScreenRectOf(window).right, left) << "Tavlo's window covers the game";
  // The menu bar may wrap at this scale; the skin, down to the status line, is still all shown.
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_GE(client.bottom, 328);

  ASSERT_TRUE(SwitchAutoPlay(window, true, 60'000));
  ASSERT_NO_FATAL_FAILURE(PlayGames(tableLog, window, 2));
  SaveScreenshot(ScreenshotFolder(), "6-two-games-at-150-percent");
  EXPECT_EQ(LastTally(tableLog).strayClicks, 0);
  PostMessageW(window, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(tavlo.Ended(10'000));
}
