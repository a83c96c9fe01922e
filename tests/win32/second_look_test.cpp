// A site redesigned: ruru-table.exe in its second look under Wine. Tavlo's built-in look does not
// play it; a user's calibration with tavlo-lab.exe, from screenshots of the redesigned screens
// and the cards they show, makes a look beside tavlo.exe, and with it chosen Tavlo plays two
// whole games with no stray click.
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>

#include "tests/win32/program_folder.h"
#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"

namespace {

// tavlo-lab.exe run to its end; false when it failed.
bool RunLab(const std::string& arguments) {
  ChildProgram lab(WindowsPath(TAVLO_LAB_PATH), arguments);
  return lab.Started() && lab.Ended(120'000) && lab.ExitCode() == 0;
}

// The screenshots a user takes of the redesigned site, as the lab draws them, and what they
// show: the screen, the state it is in, the point the program reads it from, the pictures cut
// from it and the cards it shows.
struct Screenshot {
  const char* screen;
  const char* state;
  const char* origin;
  const char* pictures;
  const char* hand;  // nullptr: no cards are labelled
  const char* pile;  // nullptr: none
};
constexpr Screenshot kScreenshots[] = {
    {"table", "--knock --new-deal --pile empty", "62,34", "157,212,213,218,220",
     "AS,2S,3S,4S,5S,6S,7S,8S,9S,TS,JS", nullptr},
    {"table", "--strip --pass --pile TH", "62,34", "216,243", "AH,2H,3H,4H,5H,6H,7H,8H,9H,QS,KC",
     "TH"},
    {"table", "--dark-red --pile QH", "62,34", "\"\"", "AD,2D,3D,4D,5D,6D,7D,8D,9D,TD,JD", "QH"},
    {"table", "--pile KD", "62,34", "\"\"", "JH,QD,KH,QC,KS,JC,TC,2C,3C,4C,5C", "KD"},
    {"result", "", "110,60", "253,230,254", nullptr, nullptr},
    {"result", "--lit", "110,60", "255", nullptr, nullptr},
    {"game-over", "", "150,440", "250,251", nullptr, nullptr},
    {"game-over", "--lit", "150,440", "252", nullptr, nullptr},
    {"invitation", "", "250,110", "247,248", nullptr, nullptr},
    {"invitation", "--lit", "250,110", "249", nullptr, nullptr},
};

}  // namespace

TEST(SecondLookUnderWine, TavloLearnsTheRedesignedSiteAndPlaysIt) {
  ProgramFolder folder;
  const std::string programFolder = folder.Program().substr(0, folder.Program().rfind('\\'));
  const std::string look = programFolder + "\\looks\\second";
  const struct Cleanup {
    std::string folder;
    ~Cleanup() {
      RemoveFolder(folder + "\\looks");
      for (int shot = 1; shot <= static_cast<int>(std::size(kScreenshots)); ++shot)
        DeleteFileA((folder + "\\shot" + std::to_string(shot) + ".png").c_str());
    }
  } cleanup{programFolder};
  int shot = 0;
  for (const Screenshot& s : kScreenshots) {
    const std::string file = programFolder + "\\shot" + std::to_string(++shot) + ".png";
    std::string render = std::string("render --screen ") + s.screen + " --look second " + s.state;
    if (s.hand)
      render += std::string(" --hand ") + s.hand;
    ASSERT_TRUE(RunLab(render + " --out \"" + file + "\"")) << render;
    std::string capture = "capture --screenshot \"" + file + "\" --screen " + s.screen +
                          " --origin " + s.origin + " --scale 1 --pictures " + s.pictures +
                          " --look \"" + look + "\"";
    if (s.hand)
      capture += std::string(" --hand ") + s.hand;
    if (s.pile)
      capture += std::string(" --pile ") + s.pile;
    ASSERT_TRUE(RunLab(capture)) << capture;
  }

  const std::string tableLog = TempPath("tavlo-e2e-second-look.jsonl");
  DeleteFileA(tableLog.c_str());
  ChildProgram table(WindowsPath(RURU_TABLE_PATH),
                     "--look second --seed 7 --opponent-ms 150 --log \"" + tableLog + "\"");
  ASSERT_TRUE(table.Started());
  const HWND browser = WaitForWindow(nullptr, "Gin Rummy - Ruru Games - Browser", 30'000);
  ASSERT_NE(browser, nullptr);
  SetWindowPos(browser, nullptr, 250, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

  // The built-in look: nothing of the redesigned table is played, nor clicked.
  {
    ChildProgram tavlo(folder.Program(), "");
    ASSERT_TRUE(tavlo.Started());
    const HWND window = WaitForTavlo(30'000);
    ASSERT_NE(window, nullptr);
    SwitchAutoPlay(window, true, 20'000);
    const long long moves = LastTally(tableLog).moves;
    Sleep(15'000);
    EXPECT_EQ(LastTally(tableLog).moves, moves) << TavloStatus(window);
    EXPECT_EQ(LastTally(tableLog).strayClicks, 0);
    PostMessageW(window, WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_TRUE(tavlo.Ended(10'000));
  }

  // The look the user taught it, chosen: two whole games.
  WritePrivateProfileStringA("GENERAL", "Look:", "second", folder.Settings().c_str());
  ChildProgram tavlo(folder.Program(), "");
  ASSERT_TRUE(tavlo.Started());
  const HWND window = WaitForTavlo(30'000);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TavloStatus(window).find("Look refused"), std::string::npos) << TavloStatus(window);
  ASSERT_TRUE(SwitchAutoPlay(window, true, 60'000)) << TavloStatus(window);
  ASSERT_NO_FATAL_FAILURE(PlayGames(tableLog, window, 2));
  SaveScreenshot(ScreenshotFolder(), "8-two-games-on-the-second-look");
  EXPECT_EQ(LastTally(tableLog).strayClicks, 0);
  PostMessageW(window, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(tavlo.Ended(10'000));
}
