// The main window in this process, made from its own resources: its start-up look, minimising
// without the tray, and the bug report before any game is known.
#include "app/win32/main_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/win32/resource_ids.h"
#include "settings/config.h"
#include "tests/win32/message_box_watch.h"
#include "tools/win32/desktop_driver.h"

namespace {

void Pump(int ms) {
  const DWORD start = GetTickCount();
  MSG message;
  while (GetTickCount() - start < static_cast<DWORD>(ms)) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(10);
  }
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    window = main.Create();
    Pump(300);
  }

  CBaseTemplateDlg main{{}};
  HWND window = nullptr;
};

// The settings file a test makes beside this program, gone whatever happens: left there, it
// would stop the other tests' windows at start.
struct SettingsFileRemoval {
  const std::string& path;
  ~SettingsFileRemoval() { DeleteFileA(path.c_str()); }
};

}  // namespace

TEST_F(MainWindowTest, StartsWithTheBackgroundsSizeAndItsButtonsOnTheirSlots) {
  ASSERT_NE(window, nullptr);
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 227);
  EXPECT_EQ(client.bottom, 328);
  const struct {
    int id, x, y;
  } buttons[] = {{IDC_SHOW_HINT, 13, 237},
                 {IDC_PLAY_HINT, 13, 269},
                 {IDC_AUTOPLAY, 117, 237},
                 {IDC_COLLAPSE, 117, 269}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.id);
    RECT r{};
    GetWindowRect(GetDlgItem(window, b.id), &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, b.x);
    EXPECT_EQ(r.top, b.y);
    EXPECT_EQ(r.right - r.left, 98);
    EXPECT_EQ(r.bottom - r.top, 31);
  }
  EXPECT_EQ(main.Panes().Text(StatusPanes::kGames), "Games: 0");
  EXPECT_EQ(main.Panes().Text(StatusPanes::kWon), "Won: 0");
  EXPECT_TRUE(ShowsFaces(GetDlgItem(window, IDC_AUTOPLAY), kAutoPlayOffFaces));
  EXPECT_TRUE(ShowsFaces(GetDlgItem(window, IDC_COLLAPSE), kExpandedFaces));
}

TEST_F(MainWindowTest, MinimisedWithoutTheTrayItStaysAMinimisedWindow) {
  SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump(500);
  EXPECT_TRUE(IsIconic(window));
  EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(MainWindowTest, ABugReportBeforeAnyGameLeavesTheScreenPaneBlank) {
  // The form runs its own loop; this timer plays the user closing it.
  static std::string paneDuringReport;
  static CBaseTemplateDlg* shown = nullptr;
  shown = &main;
  paneDuringReport = "not seen";
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND form = FindWindowA("libBRDlg", "Send Bug Report");
    if (form == nullptr)
      return;
    paneDuringReport = shown->Panes().Text(StatusPanes::kScreen);
    PostMessageW(form, WM_CLOSE, 0, 0);
  });
  SendMessageW(window, WM_COMMAND, ID_BUG_REPORT, 0);
  KillTimer(nullptr, timer);
  EXPECT_EQ(paneDuringReport, "");  // no game: nothing to report where it was
  EXPECT_EQ(main.Panes().Text(StatusPanes::kScreen), " ");
  EXPECT_EQ(FindWindowA("libBRDlg", "Send Bug Report"), nullptr);
}

// A settings file far too large to be one is named to the user at start and left as it was.
TEST(MainWindowStart, NamesASettingsFileTooLargeToReadAndLeavesItAlone) {
  const std::string path = CConfig().Path();
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "a settings file of someone's own is at " << path;
  const SettingsFileRemoval removal{path};
  const std::string big =
      "[SPEED]\r\nPlaySpeed:=7\r\n;" + std::string(CConfig::kMaxFileBytes, 'x') + "\r\n";
  std::ofstream(path, std::ios::binary) << big;
  {
    const MessageBoxWatch user("Tavlo");
    CBaseTemplateDlg main{{}};
    ASSERT_NE(main.Create(), nullptr);
    Pump(300);
    EXPECT_EQ(user.Text(), "The settings file " + path +
                               " is larger than 1 MB, far beyond any settings Tavlo keeps, so it "
                               "was not read. Tavlo uses the default settings and will not write "
                               "over that file.");
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), big);
}

// The looks the program was started with are in the Rooms menu, the chosen one ticked; another
// chosen there is saved in the settings and read with from the next start.
TEST(MainWindowLooks, TheRoomsMenuListsTheLooksAndAChoiceIsSaved) {
  const std::string path = CConfig().Path();
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "a settings file of someone's own is at " << path;
  const SettingsFileRemoval removal{path};
  LookFolders folders;
  folders.looks.push_back(Look{"spring", {}, {}, {}, {}});
  folders.looks.push_back(Look{"second", {}, {}, {}, {}});
  CBaseTemplateDlg::Options options;
  options.looks = ChooseLook(folders, "second");
  CBaseTemplateDlg main{options};
  const HWND window = main.Create();
  ASSERT_NE(window, nullptr);
  Pump(300);

  const HMENU rooms = GetSubMenu(GetMenu(window), 1);
  ASSERT_NE(rooms, nullptr);
  const char* items[] = {"Read with the built-in look", "Read with the look 'spring'",
                         "Read with the look 'second'"};
  for (UINT i = 0; i < 3; ++i) {
    char item[128] = "";
    GetMenuStringA(rooms, ID_LOOK_FIRST + i, item, sizeof item, MF_BYCOMMAND);
    EXPECT_STREQ(item, items[i]);
    EXPECT_EQ((GetMenuState(rooms, ID_LOOK_FIRST + i, MF_BYCOMMAND) & MF_CHECKED) != 0, i == 2);
  }
  EXPECT_EQ(GetMenuState(rooms, ID_LOOK_FIRST + 3, MF_BYCOMMAND), 0xFFFFFFFFu);

  SendMessageW(window, WM_COMMAND, ID_LOOK_FIRST + 1, 0);
  EXPECT_TRUE(GetMenuState(rooms, ID_LOOK_FIRST + 1, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(rooms, ID_LOOK_FIRST + 2, MF_BYCOMMAND) & MF_CHECKED);
  char saved[64] = "";
  GetPrivateProfileStringA("GENERAL", "Look:", "", saved, sizeof saved, path.c_str());
  EXPECT_STREQ(saved, "spring");
  char status[512] = "";
  GetDlgItemTextA(window, IDC_STATUS_TEXT, status, sizeof status);
  EXPECT_NE(std::string(status).find("Tavlo reads the game with the look 'spring'"),
            std::string::npos)
      << status;
  DestroyWindow(window);
}
