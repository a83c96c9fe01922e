// The options dialog as Windows builds it from its resource: clicks on its controls, what they
// enable and show, and what OK and Cancel leave in the settings file.
#include "app/win32/program_options.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/resource_ids.h"
#include "base/geometry.h"
#include "settings/config.h"
#include "settings/settings_file.h"
#include "tests/settings/temp_folder.h"
#include "tests/win32/memory_picture.h"
#include "tests/win32/message_box_watch.h"

namespace {

SettingsValues Unusual() {
  SettingsValues v;
  v.playSpeed = 9;
  v.alwaysHint = false;
  v.minimizeToTray = true;
  v.alwaysOnTop = false;
  v.playTime = 3;
  v.playSoundOnStart = true;
  v.soundFile = "C:\\Sounds\\start.wav";
  v.playforGin = true;
  v.underknock = true;
  v.acesHigh = true;
  v.blockOpponent = true;
  v.strongEngine = true;
  v.showHandBlocks = true;
  v.myCardsHide = false;
  v.myCardsYellow = true;
  v.autoMark = true;
  v.knockLimitNx = 4;
  v.outOfTime = true;
  v.joiningPlayer = true;
  v.missingPlayer = false;
  return v;
}

std::string Text(HWND dialog, int id) {
  char text[256] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

bool Enabled(HWND dialog, int id) {
  return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void Click(HWND dialog, int id) {
  SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0);
}

// The main window hands the dialog its icons at 16 x 16.
HICON SmallIcon(LPCSTR name) {
  return static_cast<HICON>(LoadImageA(nullptr, name, IMAGE_ICON, 16, 16, LR_SHARED));
}

int PlayTimeSelection(HWND dialog) {
  return static_cast<int>(SendDlgItemMessageA(dialog, IDC_OPT_PLAY_TIME, CB_GETCURSEL, 0, 0));
}

// With TAVLO_SHOW_OPTIONS_MS set, the dialog stays on screen that long, for a screenshot.
void ShowForAMoment() {
  const char* ms = std::getenv("TAVLO_SHOW_OPTIONS_MS");
  if (!ms)
    return;
  const DWORD end = GetTickCount() + static_cast<DWORD>(std::atoi(ms));
  while (GetTickCount() < end) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(20);
  }
}

// The control's client area as it paints itself now.
RgbImage Painted(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  MemoryPicture picture(client.right, client.bottom);
  SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Dc()), PRF_CLIENT);
  return picture.Read();
}

// The smallest box holding the pixels of a width x height picture that `pick` picks; empty
// (right < left) when it picks none.
template <class Pick>
Rect BoxOfPixels(int width, int height, Pick pick) {
  Rect box{width, height, -1, -1};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pick(x, y))
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
  return box;
}

// Where two paintings of one control differ.
Rect Differing(const RgbImage& a, const RgbImage& b) {
  return BoxOfPixels(a.width, a.height, [&](int x, int y) { return a.At(x, y) != b.At(x, y); });
}

// The dark pixels of an unticked box's painting right of the box itself: its label's ink.
Rect LabelInk(const RgbImage& painted) {
  return BoxOfPixels(painted.width, painted.height, [&](int x, int y) {
    const Colour c = painted.At(x, y);
    return x >= GetSystemMetrics(SM_CXMENUCHECK) &&
           (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF) < 3 * 100;
  });
}

class ProgramOptionsTest : public testing::Test {
 protected:
  CProgramOptions& Open(SettingsValues& settings) {
    dialog_.emplace(
        nullptr, settings, [this] { ++recomputeRequests_; }, SmallIcon(IDI_APPLICATION),
        SmallIcon(IDI_QUESTION), path_);
    window_ = dialog_->CreateModeless();
    EXPECT_NE(window_, nullptr);
    return *dialog_;
  }

  TempFolder folder_;
  std::string path_ = folder_.File("Korvane.ini");
  std::optional<CProgramOptions> dialog_;
  HWND window_ = nullptr;
  int recomputeRequests_ = 0;
};

TEST_F(ProgramOptionsTest, ClicksEnableTheirControlsAndTheSliderShowsItsPosition) {
  SettingsValues settings = Unusual();
  settings.playSoundOnStart = false;
  settings.playSpeed = 4;
  CProgramOptions& dialog = Open(settings);

  char caption[64] = "";
  GetWindowTextA(window_, caption, sizeof caption);
  EXPECT_STREQ(caption, "Program options");
  RECT client, units{0, 0, 214, 347};
  GetClientRect(window_, &client);
  MapDialogRect(window_, &units);
  EXPECT_EQ(client.right, units.right);
  EXPECT_EQ(client.bottom, units.bottom);
  for (int id : {IDC_OPT_KNOCK_LIMIT, IDC_OPT_YELLOW_CARDS_RADIO, IDC_OPT_JOINING_ALLOW,
                 IDC_OPT_MISSING_ROBOT, IDC_OPT_TIME_DONT_EXTEND})
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window_, id))) << id;
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, IDC_OPT_PLAY_SPEED)));
  EXPECT_TRUE(Checked(window_, IDC_OPT_JOINING_ALLOW) && Checked(window_, IDC_OPT_MISSING_WAIT) &&
              Checked(window_, IDC_OPT_TIME_EXTEND));

  for (int id : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_CHOOSE_SOUND})
    EXPECT_FALSE(Enabled(window_, id)) << id;
  Click(window_, IDC_OPT_SOUND_ON_START);
  for (int id : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_CHOOSE_SOUND})
    EXPECT_TRUE(Enabled(window_, id)) << id;
  ShowForAMoment();

  EXPECT_EQ(PlayTimeSelection(window_), 3);
  Click(window_, IDC_OPT_PLAY_AGAIN);
  EXPECT_FALSE(Checked(window_, IDC_OPT_PLAY_AGAIN));
  EXPECT_FALSE(Enabled(window_, IDC_OPT_PLAY_TIME));
  EXPECT_EQ(PlayTimeSelection(window_), 6);
  Click(window_, IDC_OPT_PLAY_AGAIN);
  EXPECT_TRUE(Enabled(window_, IDC_OPT_PLAY_TIME));
  EXPECT_EQ(PlayTimeSelection(window_), 6);

  EXPECT_EQ(Text(window_, IDC_OPT_PLAY_SPEED_GROUP), "Play Speed        4  ");
  HWND slider = GetDlgItem(window_, IDC_OPT_PLAY_SPEED);
  SendMessageA(slider, TBM_SETPOS, TRUE, 7);
  SendMessageA(window_, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 7),
               reinterpret_cast<LPARAM>(slider));
  EXPECT_EQ(Text(window_, IDC_OPT_PLAY_SPEED_GROUP), "Play Speed        7  ");

  Click(window_, IDOK);
  EXPECT_EQ(dialog.Result(), IDOK);
  EXPECT_TRUE(dialog.Saved());
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_EQ(recomputeRequests_, 1);
  const SettingsValues saved = LoadSettings(CConfig(path_));
  EXPECT_EQ(saved.playSpeed, 7);
  EXPECT_EQ(saved.playTime, 6);
  EXPECT_TRUE(saved.playSoundOnStart);
  EXPECT_TRUE(saved.alwaysPlayAgain);
  EXPECT_EQ(saved.knockLimitNx, 4);
}

// The dotted focus box of each check box goes round its whole label, descenders and last letter
// too, as the dialog's font draws it: the box is what the focus adds to the painting.
TEST_F(ProgramOptionsTest, EachFocusBoxEnclosesItsWholeLabel) {
  SettingsValues settings;
  Open(settings);
  SendMessageA(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  const std::vector<int> boxes = {
      IDC_OPT_ALWAYS_ON_TOP,   IDC_OPT_ALWAYS_HINT,    IDC_OPT_MINIMIZE_TO_TRAY,
      IDC_OPT_PLAY_AGAIN,      IDC_OPT_SOUND_ON_START, IDC_OPT_REMOVE_MY_CARDS,
      IDC_OPT_MY_CARDS_YELLOW, IDC_OPT_AUTO_MARK,      IDC_OPT_ACES_HIGH,
      IDC_OPT_STRONG_ENGINE,   IDC_OPT_BLOCK_OPPONENT, IDC_OPT_SHOW_HAND_BLOCKS,
      IDC_OPT_UNDERKNOCK,      IDC_OPT_GIN_ONLY};
  for (const int id : boxes) {
    HWND box = GetDlgItem(window_, id);
    const std::string label = Text(window_, id);
    CheckDlgButton(window_, id, BST_UNCHECKED);
    SetFocus(GetDlgItem(window_, IDCANCEL));
    const RgbImage plain = Painted(box);
    const Rect ink = LabelInk(plain);
    SetFocus(box);
    const Rect focus = Differing(Painted(box), plain);
    ASSERT_LE(ink.left, ink.right) << label;
    ASSERT_LE(focus.left, focus.right) << label << ": no focus box";
    EXPECT_TRUE(focus.left < ink.left && focus.top < ink.top && focus.right > ink.right &&
                focus.bottom > ink.bottom)
        << label << ": focus box " << focus.left << "," << focus.top << " to " << focus.right << ","
        << focus.bottom << ", label " << ink.left << "," << ink.top << " to " << ink.right << ","
        << ink.bottom;
  }
  SetFocus(GetDlgItem(window_, IDC_OPT_ALWAYS_ON_TOP));
  ShowForAMoment();
}

// The engine box through the platform's own profile functions: OK writes the word, and the
// dialog opened again on the settings read back shows the box ticked.
TEST_F(ProgramOptionsTest, StrongEngineIsSavedAndOpensTickedAgain) {
  SettingsValues settings;
  CProgramOptions& dialog = Open(settings);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, IDC_OPT_STRONG_ENGINE)));
  EXPECT_EQ(Text(window_, IDC_OPT_STRONG_ENGINE), "Strong engine");
  EXPECT_FALSE(Checked(window_, IDC_OPT_STRONG_ENGINE));
  Click(window_, IDC_OPT_STRONG_ENGINE);
  EXPECT_TRUE(Checked(window_, IDC_OPT_STRONG_ENGINE));
  ShowForAMoment();
  Click(window_, IDOK);
  EXPECT_EQ(dialog.Result(), IDOK);
  EXPECT_TRUE(dialog.Saved());

  char engine[32] = "";
  GetPrivateProfileStringA("GAME", "engine", "", engine, sizeof engine, path_.c_str());
  EXPECT_STREQ(engine, "strong");
  SettingsValues reloaded = LoadSettings(CConfig(path_));
  EXPECT_TRUE(reloaded.strongEngine);
  Open(reloaded);
  EXPECT_TRUE(Checked(window_, IDC_OPT_STRONG_ENGINE));
}

TEST_F(ProgramOptionsTest, DefaultThenOkWritesTheDefaults) {
  const SettingsValues before = Unusual();
  SettingsValues settings = before;
  CProgramOptions& dialog = Open(settings);

  Click(window_, IDC_OPT_DEFAULT);
  EXPECT_TRUE(Checked(window_, IDC_OPT_HIDE_MY_CARDS_RADIO));
  EXPECT_EQ(Text(window_, IDC_OPT_PLAY_SPEED_GROUP), "Play Speed        2  ");
  EXPECT_FALSE(Enabled(window_, IDC_OPT_SOUND_FILE));
  Click(window_, IDOK);

  EXPECT_EQ(dialog.Result(), IDOK);
  EXPECT_TRUE(LoadSettings(CConfig(path_)) == SettingsValues{});
  EXPECT_EQ(GetPrivateProfileIntA("GAME", "knocklimitnx", -5, path_.c_str()), 11);
  EXPECT_EQ(GetPrivateProfileIntA("AUTO-PLAY", "JoiningPlayer", -5, path_.c_str()), 0);
  EXPECT_EQ(GetPrivateProfileIntA("AUTO-PLAY", "MissingPlayer", -5, path_.c_str()), 1);
  EXPECT_EQ(GetPrivateProfileIntA("GAME", "outoftime", -5, path_.c_str()), 0);

  SettingsValues expected = before;
  expected.joiningPlayer = false;
  expected.missingPlayer = true;
  expected.outOfTime = false;
  EXPECT_TRUE(settings == expected);
}

// A read-only settings file: OK says so, writes nothing, and the choices hold for this run.
TEST_F(ProgramOptionsTest, OkOnAReadOnlyFileSaysSoAndKeepsTheChoicesForThisRun) {
  const std::string before = "[SPEED]\r\nPlaySpeed:=9\r\n";
  WriteBytes(path_, before);
  ASSERT_TRUE(SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY));
  SettingsValues settings = Unusual();
  CProgramOptions& dialog = Open(settings);
  SendDlgItemMessageA(window_, IDC_OPT_PLAY_SPEED, TBM_SETPOS, TRUE, 5);
  Click(window_, IDC_OPT_ACES_HIGH);
  {
    const MessageBoxWatch user("Tavlo");
    Click(window_, IDOK);
    EXPECT_EQ(user.Text(), "The settings could not be saved to " + path_ +
                               ": the file is read-only. The new options apply until Tavlo is "
                               "closed.");
  }
  EXPECT_EQ(dialog.Result(), IDOK);
  EXPECT_FALSE(dialog.Saved());
  EXPECT_EQ(recomputeRequests_, 1);
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
  EXPECT_EQ(settings.playSpeed, 5);
  EXPECT_FALSE(settings.acesHigh);
  SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(ProgramOptionsTest, DefaultThenCancelWritesNothing) {
  const SettingsValues before = Unusual();
  SettingsValues settings = before;
  CProgramOptions& dialog = Open(settings);

  Click(window_, IDC_OPT_DEFAULT);
  Click(window_, IDCANCEL);

  EXPECT_EQ(dialog.Result(), IDCANCEL);
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_EQ(recomputeRequests_, 0);
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_TRUE(settings == before);
}

}  // namespace
