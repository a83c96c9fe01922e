// The release zip as a user gets it: unpacked into an empty folder (by the test that sets this
// one up), Tavlo starts from there beside the reference table, loads the example look without a
// word against it, and finds the game.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/win32/resource_ids.h"
#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"

namespace {

// The one folder the zip holds, "tavlo-<version>-windows".
std::string UnpackedFolder() {
  const std::string root = WindowsPath(RELEASE_FOLDER);
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA((root + "\\tavlo-*-windows").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE)
    return "";
  FindClose(search);
  return root + "\\" + found.cFileName;
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

TEST(ReleaseZip, UnpackedIntoAnEmptyFolderTavloStartsThereAndFindsTheGame) {
  const std::string folder = UnpackedFolder();
  ASSERT_FALSE(folder.empty()) << "nothing unpacked in " << RELEASE_FOLDER;
  for (const char* file : {"tavlo.exe", "tavlo-lab.exe", "README.txt", "notices\\NOTICES.txt",
                           "notices\\libstb-dev.txt", "looks\\example\\look.txt",
                           "looks\\example\\glyphs.txt", "looks\\example\\157.png"})
    EXPECT_TRUE(Exists(folder + "\\" + file)) << file;

  ChildProgram table(WindowsPath(RURU_TABLE_PATH), "--seed 5 --opponent-ms 150");
  ASSERT_TRUE(table.Started());
  const HWND browser = WaitForWindow(nullptr, "Gin Rummy - Ruru Games - Browser", 30'000);
  ASSERT_NE(browser, nullptr);
  SetWindowPos(browser, nullptr, 250, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ChildProgram tavlo(folder + "\\tavlo.exe", "");
  ASSERT_TRUE(tavlo.Started());
  const HWND window = WaitForTavlo(30'000);
  ASSERT_NE(window, nullptr);
  // AutoPlay is taken only once Tavlo has found the game.
  EXPECT_TRUE(SwitchAutoPlay(window, true, 60'000)) << TavloStatus(window);
  EXPECT_EQ(TavloStatus(window).find("Look refused"), std::string::npos) << TavloStatus(window);
  EXPECT_TRUE(SwitchAutoPlay(window, false, 30'000));
  PostMessageW(window, WM_COMMAND, ID_APP_EXIT, 0);
  EXPECT_TRUE(tavlo.Ended(10'000));
}
