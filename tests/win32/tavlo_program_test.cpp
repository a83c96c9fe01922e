// tavlo.exe as a user runs it, beside ruru-table.exe under Wine: a real click on AutoPlay, games
// played to their end and judged by the table's own log, the statistics read off Tavlo's window,
// then the options dialog, collapse and expand, and the tray. Screenshots of each step are kept
// in the build folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>  // after <windows.h>, which it needs

#include <string>

#include "app/win32/resource_ids.h"
#include "app/win32/skin_bitmaps.h"
#include "tests/win32/program_folder.h"
#include "tests/win32/skin_test_window.h"
#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"
#include "vision/glyph_table.h"
#include "vision/glyph_table_text.h"
#include "vision/pixel_probes.h"

namespace {

constexpr int kGames = 5;

bool Same(const RgbImage& a, const RgbImage& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The games and wins panes as the window paints "Games: N" and "Won: W", drawn the same way in
// this process: the reading is what the user's eyes get.
bool ShowsStatistics(HWND window, int games, int won) {
  const RgbImage shown = GrabClient(window);
  SkinTestWindow expected;
  expected.Open(false);
  expected.Panes().SetStatusText(StatusPanes::kGames, "Games: " + std::to_string(games), false);
  expected.Panes().SetStatusText(StatusPanes::kWon, "Won: " + std::to_string(won), false);
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, shown.width, shown.height);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  expected.PaintSkin(memory);
  SelectObject(memory, old);
  const RgbImage painted = PictureOfBitmap(bitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  for (unsigned pane : {StatusPanes::kGames, StatusPanes::kWon}) {
    const Rect r = expected.Panes().PaneRect(pane);  // right and bottom outside it
    const Rect inside{r.left, r.top, r.right - 1, r.bottom - 1};
    if (!Same(CutRect(shown, inside), CutRect(painted, inside)))
      return false;
  }
  return true;
}

std::string ReadSetting(const std::string& ini, const char* section, const char* key) {
  char value[64] = "";
  GetPrivateProfileStringA(section, key, "", value, sizeof value, ini.c_str());
  return value;
}

}  // namespace

TEST(TavloProgramUnderWine, PlaysGamesFromARealClickAndAnswersItsMenusTheTrayAndCollapse) {
  const std::string tableLog = TempPath("tavlo-e2e-table.jsonl");
  DeleteFileA(tableLog.c_str());
  ChildProgram table(WindowsPath(RURU_TABLE_PATH),
                     "--layout tall --seed 11 --opponent-ms 150 --log \"" + tableLog + "\"");
  ASSERT_TRUE(table.Started());
  // The user puts the game beside Tavlo's small window, which stays on top of everything.
  const HWND browser = WaitForWindow(nullptr, "Gin Rummy - Ruru Games - Browser", 30'000);
  ASSERT_NE(browser, nullptr);
  SetWindowPos(browser, nullptr, 250, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ProgramFolder folder;
  ChildProgram tavlo(folder.Program(), "--statistics-log \"" + folder.Log() + "\"");
  ASSERT_TRUE(tavlo.Started());

  const HWND window = WaitForTavlo(30'000);
  ASSERT_NE(window, nullptr);
  const HWND collapse = GetDlgItem(window, IDC_COLLAPSE);
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 227);
  EXPECT_EQ(client.bottom, 328);

  // AutoPlay switches on once Tavlo has found the game; until then a click is ignored.
  ASSERT_TRUE(SwitchAutoPlay(window, true, 60'000));
  SaveScreenshot(ScreenshotFolder(), "1-autoplay");

  // A second start of the program does not play the same game: it brings the first forward
  // and ends.
  {
    ChildProgram second(folder.Program(), "");
    ASSERT_TRUE(second.Started());
    EXPECT_TRUE(second.Ended(15'000));
    EXPECT_TRUE(IsWindow(window));
  }

  ASSERT_NO_FATAL_FAILURE(PlayGames(tableLog, window, kGames));
  const Tally tally = LastTally(tableLog);
  EXPECT_EQ(tally.strayClicks, 0);
  EXPECT_TRUE(WaitFor(15'000, [&] { return ShowsStatistics(window, tally.games, tally.wins); }))
      << "the window does not show Games: " << tally.games << " and Won: " << tally.wins;
  SaveScreenshot(ScreenshotFolder(), "2-after-games");

  // Stop, as the user would: a click on the STOP face, then the AUTOPLAY face again.
  ASSERT_TRUE(SwitchAutoPlay(window, false, 10'000));

  // The options dialog from the menu: the play speed, "Minimize to tray" and the strong engine,
  // then OK.
  PostMessageW(window, WM_COMMAND, ID_PROGRAM_OPTIONS, 0);
  const HWND options = WaitForWindow("#32770", "Program options", 10'000);
  ASSERT_NE(options, nullptr);
  const HWND slider = GetDlgItem(options, IDC_OPT_PLAY_SPEED);
  SendMessageW(slider, TBM_SETPOS, TRUE, 5);
  SendMessageW(options, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 5),
               reinterpret_cast<LPARAM>(slider));
  char caption[64] = "";
  GetDlgItemTextA(options, IDC_OPT_PLAY_SPEED_GROUP, caption, sizeof caption);
  EXPECT_STREQ(caption, "Play Speed        5  ");
  ClickOn(GetDlgItem(options, IDC_OPT_MINIMIZE_TO_TRAY));
  EXPECT_EQ(SendDlgItemMessageW(options, IDC_OPT_MINIMIZE_TO_TRAY, BM_GETCHECK, 0, 0), BST_CHECKED);
  ClickOn(GetDlgItem(options, IDC_OPT_STRONG_ENGINE));
  EXPECT_EQ(SendDlgItemMessageW(options, IDC_OPT_STRONG_ENGINE, BM_GETCHECK, 0, 0), BST_CHECKED);
  SaveScreenshot(ScreenshotFolder(), "3-options");
  ClickOn(GetDlgItem(options, IDOK));
  ASSERT_TRUE(WaitFor(5000, [&] { return !IsWindow(options); }));
  EXPECT_EQ(ReadSetting(folder.Settings(), "SPEED", "PlaySpeed:"), "5");
  EXPECT_EQ(ReadSetting(folder.Settings(), "GENERAL", "MinimizeToTray:"), "1");
  EXPECT_EQ(ReadSetting(folder.Settings(), "GAME", "engine"), "strong");
  // Opened again, the dialog shows what the program read back from the file.
  PostMessageW(window, WM_COMMAND, ID_PROGRAM_OPTIONS, 0);
  const HWND reopened = WaitForWindow("#32770", "Program options", 10'000);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(SendDlgItemMessageW(reopened, IDC_OPT_STRONG_ENGINE, BM_GETCHECK, 0, 0), BST_CHECKED);
  ClickOn(GetDlgItem(reopened, IDCANCEL));
  ASSERT_TRUE(WaitFor(5000, [&] { return !IsWindow(reopened); }));

  // Collapse and expand: 232 pixels off the window's height, then back to the same place.
  const RECT expanded = ScreenRectOf(window);
  ClickOn(collapse);
  EXPECT_TRUE(WaitFor(3000, [&] {
    const RECT r = ScreenRectOf(window);
    return r.bottom - r.top == expanded.bottom - expanded.top - 232;
  }));
  EXPECT_TRUE(ShowsFaces(collapse, kCollapsedFaces));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDC_SHOW_HINT)));
  SaveScreenshot(ScreenshotFolder(), "4-collapsed");
  ClickOn(collapse);
  EXPECT_TRUE(WaitFor(3000, [&] {
    const RECT r = ScreenRectOf(window);
    return r.top == expanded.top && r.bottom == expanded.bottom;
  }));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, IDC_SHOW_HINT)));

  // Minimised with "Minimize to tray" on, the window leaves for the tray; its menu's "Restore"
  // brings it back.
  PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(WaitFor(3000, [&] { return !IsWindowVisible(window); }));
  PostMessageW(window, WM_TRAY_CALLBACK, 1, WM_RBUTTONDOWN);
  EXPECT_TRUE(WaitFor(3000, [&] {
    const HWND menu = FindWindowA("#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu);
  }));
  SaveScreenshot(ScreenshotFolder(), "5-tray-menu");
  PressKey(VK_DOWN);  // "Restore"
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitFor(3000, [&] { return IsWindowVisible(window) && !IsIconic(window); }));

  // "Exit" ends the program.
  PostMessageW(window, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(tavlo.Ended(10'000));
}

// A statistics log that cannot be written is said once, and the program goes on without it. A
// folder given for the log is called a folder.
TEST(TavloProgramUnderWine, SaysOnceThatTheStatisticsLogCannotBeWritten) {
  ProgramFolder folder;
  const std::string notAFile =
      TempPath("tavlo-log-folder-" + std::to_string(GetCurrentProcessId()));
  CreateDirectoryA(notAFile.c_str(), nullptr);
  ChildProgram tavlo(folder.Program(), "--statistics-log \"" + notAFile + "\"");
  ASSERT_TRUE(tavlo.Started());
  const HWND message = WaitForWindow("#32770", "Tavlo", 30'000);
  ASSERT_NE(message, nullptr);
  const std::string said = MessageBoxText(message);
  EXPECT_NE(said.find("The statistics log cannot be written"), std::string::npos) << said;
  // Named as what it is, not in the system's words for the refused opening ("Access denied").
  EXPECT_NE(said.find(notAFile + " is a folder"), std::string::npos) << said;
  EXPECT_EQ(said.find("denied"), std::string::npos) << said;
  PostMessageW(message, WM_COMMAND, IDOK, 0);
  const HWND window = WaitForTavlo(10'000);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WaitFor(3000, [] { return FindWindowA("#32770", "Tavlo") == nullptr; }));
  PostMessageW(window, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(tavlo.Ended(10'000));
  RemoveDirectoryA(notAFile.c_str());
}

namespace {

void WriteFileText(const std::string& path, const std::string& text) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// A looks folder beside the program: one look whose glyph table is the program's own, chosen in
// the settings, and one with a fault.
struct LooksBeside {
  explicit LooksBeside(const std::string& programFolder) : looks(programFolder + "\\looks") {
    CreateDirectoryA(looks.c_str(), nullptr);
    for (const char* name : {"copy", "broken"})
      CreateDirectoryA((looks + "\\" + name).c_str(), nullptr);
    WriteFileText(looks + "\\copy\\look.txt", "name copy\nscale 100\n");
    WriteFileText(looks + "\\copy\\glyphs.txt", GlyphTableText(ProgramGlyphTable()));
    WriteFileText(looks + "\\broken\\look.txt", "name broken\nscale 110\n");
  }
  ~LooksBeside() {
    for (const char* file : {"copy\\look.txt", "copy\\glyphs.txt", "broken\\look.txt"})
      DeleteFileA((looks + "\\" + file).c_str());
    for (const char* folder : {"copy", "broken"})
      RemoveDirectoryA((looks + "\\" + folder).c_str());
    RemoveDirectoryA(looks.c_str());
  }
  std::string looks;
};

}  // namespace

// The looks beside the program load as it starts: the one the settings name is read with, a
// refused one is said with its file and fault, and a look chosen in the menu is saved for the
// next start.
TEST(TavloProgramUnderWine, LoadsTheLooksBesideItAndTheSettingsChooseOne) {
  ProgramFolder folder;
  const std::string programFolder = folder.Program().substr(0, folder.Program().rfind('\\'));
  LooksBeside looks(programFolder);
  WritePrivateProfileStringA("GENERAL", "Look:", "copy", folder.Settings().c_str());
  ChildProgram tavlo(folder.Program(), "");
  ASSERT_TRUE(tavlo.Started());
  const HWND window = WaitForTavlo(30'000);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WaitFor(10'000, [window] {
    return StatusText(window).find(
               "Look refused: looks/broken/look.txt: line 2: scale 110 % is "
               "not a display's scaling") != std::string::npos;
  })) << StatusText(window);

  SaveScreenshot(ScreenshotFolder(), "7-a-look-refused");
  // The menu is another process's; its commands say which look is read with, at once.
  SendMessageW(window, WM_COMMAND, ID_LOOK_FIRST + 1, 0);
  EXPECT_NE(StatusText(window).find("Tavlo reads the game with the look 'copy'"), std::string::npos)
      << StatusText(window);
  SendMessageW(window, WM_COMMAND, ID_LOOK_FIRST, 0);
  EXPECT_EQ(ReadSetting(folder.Settings(), "GENERAL", "Look:"), "");
  EXPECT_NE(StatusText(window).find("Tavlo reads the game with the look 'built-in'"),
            std::string::npos)
      << StatusText(window);
  PostMessageW(window, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(tavlo.Ended(10'000));
}
