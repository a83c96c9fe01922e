// A user meets the redesigned site (ruru-table.exe in its second look) with Tavlo under Wine: its
// built-in look reads nothing there, and the waiting notice says so within half a minute; the
// user opens "Learn this site's look…" from the Rooms menu and, with clicks on the learning
// window alone, playing the hands by hand between them (the table plays the test's moves for
// it), teaches Tavlo the site; Tavlo then
// plays two whole games on it with no stray click. The clicks and the minutes are measured, and
// the window is kept as a screenshot at each step.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "reftable/screens/page_frame.h"
#include "reftable/win32/table_window.h"
#include "tests/win32/program_folder.h"
#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"
#include "vision/screen_pictures.h"

namespace {

std::string Utf8(const std::wstring& wide) {
  if (wide.empty())
    return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                      nullptr, nullptr);
  return text;
}

// What the learning window says, one line each, its buttons as "[label@x,y]" (client pixels).
std::string LearningText(HWND learning) {
  wchar_t text[4096] = L"";
  GetDlgItemTextW(learning, IDC_LEARNING_TEXT, text, 4096);
  return Utf8(text);
}

// A field of the table log's last line: "hand", "pile" (strings) or "knockLimit".
std::string LastLogField(const std::string& log, const std::string& key) {
  const std::string line = LastTally(log).line;
  const std::string quoted = "\"" + key + "\":";
  const std::size_t at = line.find(quoted);
  if (at == std::string::npos)
    return "";
  std::size_t from = at + quoted.size();
  if (line[from] == '"')
    return line.substr(from + 1, line.find('"', from + 1) - from - 1);
  return line.substr(from, line.find_first_of(",}", from) - from);
}

// The user's side of the test: clicks counted, the table's page found.
class User {
 public:
  User(HWND learning, HWND browser, std::string tableLog)
      : learning_(learning), browser_(browser), log_(std::move(tableLog)) {
    page_ = FindWindowExA(browser, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
  }

  int Clicks() const { return clicks_; }

  // A button of the learning window by its label; false when it shows none (or a grey one).
  bool Press(const std::string& label) {
    const std::string text = LearningText(learning_);
    const std::size_t at = text.find("[" + label + "@");
    if (at == std::string::npos)
      return false;
    int x = 0, y = 0;
    char grey[8] = "";
    if (std::sscanf(text.c_str() + at + label.size() + 2, "%d,%d,%4[a-z]", &x, &y, grey) >= 2 &&
        std::string(grey) == "grey")
      return false;
    POINT point{x, y};
    ClientToScreen(learning_, &point);
    ClickAt(point);
    ++clicks_;
    Sleep(300);
    return true;
  }

  // The one thing to click in the learning window now, if any: true when clicked.
  bool ActInTheWindow() {
    const std::string text = LearningText(learning_);
    if (text.find("emblem proposed at") != std::string::npos)
      return Press("Yes");
    for (const auto& [question, screen] :
         {std::pair{"Is this the result of a hand?", "hand-result"},
          {"Is this the game's end?", "game-over"},
          {"Is this the invitation to play?", "invitation"}})
      if (text.find(question) != std::string::npos)
        return Press(TableScreen() == screen ? "Yes" : "No");
    const std::size_t which = text.find("Which ");
    if (which != std::string::npos)
      return Press(NameOf(text.substr(which, text.find('\n', which) - which)));
    return Press("Save and play");
  }

  // On the card table, a move by hand now and then (the table plays it for the test); on the
  // screens between hands, the screen looked at, then the pointer rests on the button before it
  // is pressed.
  void ActOnTheTable() {
    const std::string screen = TableScreen();
    if (screen == "card-table") {
      if (++waited_ % 3 == 0)
        PostMessageA(browser_, RegisterWindowMessageA(kPlayOneMoveByHandMessage), 0, 0);
      return;
    }
    const int lit = screen == "hand-result"  ? 255
                    : screen == "game-over"  ? 252
                    : screen == "invitation" ? 249
                                             : 0;
    if (lit == 0)
      return;
    RECT page{};
    GetWindowRect(page_, &page);
    const char* name = screen == "hand-result" ? "result" : screen.c_str();
    const Point origin = *ScreenOrigin(name, {page.left, page.top}, GameScale{});
    const Point centre = CentreOf(GameScale{}.Around(origin, PlaceOfPicture(lit)->rect));
    if (++waited_ < 4)
      return;
    SetCursorPos(centre.x, centre.y);
    if (waited_ < 8)
      return;
    ClickAt({centre.x, centre.y});
    SetCursorPos(page.left + 5, page.bottom - 5);
    waited_ = 0;
  }

  std::string TableScreen() const {
    char text[64] = "";
    GetWindowTextA(page_, text, sizeof text);
    return text;
  }

 private:
  // "Which rank is this? First seen at slot 3 of screen 4.": the card there now, by the table.
  std::string NameOf(const std::string& line) const {
    std::istringstream words(line);
    std::string which, kind;
    words >> which >> kind;
    const std::string hand = LastLogField(log_, "hand"), pile = LastLogField(log_, "pile");
    std::string card = pile;
    if (const std::size_t slot = line.find("at slot "); slot != std::string::npos) {
      std::istringstream cards(hand);
      const int index = std::atoi(line.c_str() + slot + 8);
      for (int i = 0; i < index; ++i)
        cards >> card;
    }
    if (kind == "digit") {
      const std::string limit = LastLogField(log_, "knockLimit");
      const std::size_t digit = line.find("digit ");
      const int index = std::atoi(line.c_str() + line.find("digit ", digit + 1) + 6);
      return limit.substr(static_cast<std::size_t>(index - 1), 1);
    }
    if (card.size() != 2)
      return "?";
    if (kind == "suit")
      return card[1] == 'H'   ? "\u2665"
             : card[1] == 'S' ? "\u2660"
             : card[1] == 'D' ? "\u2666"
                              : "\u2663";
    return card[0] == 'T' ? "10" : card.substr(0, 1);
  }

  HWND learning_;
  HWND browser_;
  HWND page_ = nullptr;
  std::string log_;
  int clicks_ = 0;
  int waited_ = 0;
};

// "Learn this site's look…" in the Rooms menu, as a user takes it: the menu bar, Rooms, the item
// (the second, below "Ruru"). The keyboard stands in for the two clicks: a menu of another
// process cannot be looked into under Wine.
void ChooseLearnInRoomsMenu(HWND tavlo) {
  SetForegroundWindow(tavlo);
  Sleep(300);
  for (WORD key : {WORD{VK_MENU}, WORD{VK_RIGHT}, WORD{VK_DOWN}, WORD{VK_DOWN}, WORD{VK_RETURN}}) {
    PressKey(key);
    Sleep(300);
  }
}

}  // namespace

TEST(LearnLookUnderWine, AUserLearnsTheRedesignedSiteInTavloAndItPlaysTwoGames) {
  ProgramFolder folder;
  const std::string programFolder = folder.Program().substr(0, folder.Program().rfind('\\'));
  // A failed run keeps the look it learned, to be looked at.
  const struct Cleanup {
    std::string looks;
    ~Cleanup() {
      if (!::testing::Test::HasFailure())
        RemoveFolder(looks);
    }
  } cleanup{programFolder + "\\looks"};
  const std::string tableLog = TempPath("tavlo-e2e-learn-look.jsonl");
  DeleteFileA(tableLog.c_str());
  ChildProgram table(WindowsPath(RURU_TABLE_PATH),
                     "--look second --seed 11 --opponent-ms 300 --log \"" + tableLog + "\"");
  ASSERT_TRUE(table.Started());
  const HWND browser = WaitForWindow(nullptr, "Gin Rummy - Ruru Games - Browser", 30'000);
  ASSERT_NE(browser, nullptr);
  ChildProgram tavlo(folder.Program(), "");
  ASSERT_TRUE(tavlo.Started());
  const HWND window = WaitForTavlo(30'000);
  ASSERT_NE(window, nullptr);
  const std::string screenshots = ScreenshotFolder();

  // With its built-in look, AutoPlay waits and says why within half a minute.
  ASSERT_TRUE(SwitchAutoPlay(window, true, 20'000));
  EXPECT_TRUE(WaitFor(40'000, [&] {
    return TavloStatus(window).find("Learn this site's look") != std::string::npos;
  })) << TavloStatus(window);
  SaveScreenshot(screenshots, "learn-1-the-site-looks-different");
  // Tavlo opened over the game and moved beside it.
  RECT tavloRect{}, browserRect{};
  GetWindowRect(window, &tavloRect);
  GetWindowRect(browser, &browserRect);
  RECT overlap{};
  EXPECT_FALSE(IntersectRect(&overlap, &tavloRect, &browserRect));
  ASSERT_TRUE(SwitchAutoPlay(window, false, 20'000));

  // From "Learn" to the look saved, by clicks on the window alone.
  const DWORD start = GetTickCount();
  ChooseLearnInRoomsMenu(window);
  const HWND learning = WaitForWindow("TavloLearningWindow", nullptr, 10'000);
  ASSERT_NE(learning, nullptr);
  User user(learning, browser, tableLog);
  int menuClicks = 2;
  bool shotEmblem = false, shotShape = false, shotQuestion = false;
  while (LearningText(learning).find("[Saved@") == std::string::npos) {
    ASSERT_LT(GetTickCount() - start, 900'000u) << LearningText(learning);
    const std::string text = LearningText(learning);
    if (!shotEmblem && text.find("emblem proposed") != std::string::npos)
      shotEmblem = SaveScreenshot(screenshots, "learn-2-the-emblem-proposed");
    if (!shotShape && text.find("Which ") != std::string::npos)
      shotShape = SaveScreenshot(screenshots, "learn-3-a-shape-to-name");
    if (!shotQuestion && text.find("Is this the") != std::string::npos)
      shotQuestion = SaveScreenshot(screenshots, "learn-4-a-screen-asked-once");
    if (!user.ActInTheWindow())
      user.ActOnTheTable();
    Sleep(400);
  }
  const long long movesAtSave = LastTally(tableLog).moves;
  SaveScreenshot(screenshots, "learn-5-saved-and-playing");
  // Tavlo's first move on the look it learned.
  ASSERT_TRUE(WaitFor(60'000, [&] { return LastTally(tableLog).moves > movesAtSave; }))
      << TavloStatus(window);
  const DWORD toFirstMove = GetTickCount() - start;
  const int clicks = menuClicks + user.Clicks();
  std::printf("learned the second look: %d clicks, %.1f minutes from Learn to the first move\n",
              clicks, toFirstMove / 60000.0);
  RecordProperty("clicks", clicks);
  RecordProperty("secondsToFirstMove", static_cast<int>(toFirstMove / 1000));
  EXPECT_LE(clicks, 30);

  // Two whole games on it; the screens it has not seen are learned as they show.
  const int gamesBefore = LastTally(tableLog).games;
  DWORD lastMove = GetTickCount();
  long long moves = -1;
  while (LastTally(tableLog).games < gamesBefore + 2) {
    if (!user.ActInTheWindow())
      Sleep(500);
    if (LastTally(tableLog).moves != moves) {
      moves = LastTally(tableLog).moves;
      lastMove = GetTickCount();
    }
    if (GetTickCount() - lastMove >= 90'000u)
      SaveScreenshot(screenshots, "learn-stalled");
    ASSERT_LT(GetTickCount() - lastMove, 90'000u)
        << "nothing moved for 90 s; the look is kept in " << programFolder
        << "; Tavlo says: " << TavloStatus(window) << "; learning says " << LearningText(learning);
  }
  SaveScreenshot(screenshots, "learn-6-two-games-on-the-learned-look");
  EXPECT_EQ(LastTally(tableLog).strayClicks, 0);
  PostMessageW(window, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(tavlo.Ended(10'000));
}
