// ruru-table.exe's command line as a user types it: a help word shows the usage in a message box
// and the program ends well once it is read; a bad line says what is wrong and ends with 2.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"

namespace {

TEST(TableProgram, AHelpWordShowsTheUsageAndABadLineWhatIsWrong) {
  struct Case {
    const char* arguments;
    const char* said;
    DWORD exitCode;
  };
  const Case cases[] = {
      {"--help", "--layout site|tall", 0},
      {"--seed 3 -h", "ruru-table --help", 0},
      {"--seed", "--seed needs a value", 2},
  };
  for (const Case& c : cases) {
    ChildProgram table(WindowsPath(RURU_TABLE_PATH), c.arguments);
    ASSERT_TRUE(table.Started()) << c.arguments;
    const HWND box = WaitForWindow("#32770", "ruru-table", 20'000);
    ASSERT_NE(box, nullptr) << c.arguments;
    const std::string said = MessageBoxText(box);
    EXPECT_NE(said.find(c.said), std::string::npos) << c.arguments << ": " << said;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(table.Ended(10'000)) << c.arguments;
    EXPECT_EQ(table.ExitCode(), c.exitCode) << c.arguments;
  }
}

}  // namespace
