#include "settings/program_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/module_file.h"
#include "settings/config.h"

namespace {

TEST(ProgramPath, ResolvesNamesAgainstTheFolder) {
  struct Case {
    const char* folder;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"C:/Games//Tavlo", "Korvane.wav", "C:\\Games\\Tavlo\\Korvane.wav"},
      {"C:/Games//Tavlo", "sounds\\start.wav", "C:\\Games\\Tavlo\\sounds\\start.wav"},
      {"C:\\Games\\Tavlo\\", "sounds/start.wav", "C:\\Games\\Tavlo\\sounds/start.wav"},
      {"C:\\Games\\\\\\Tavlo", "a.wav", "C:\\Games\\\\Tavlo\\a.wav"},  // pairs collapse once
      {"C:", "a.wav", "C:\\a.wav"},
      {"", "a.wav", "\\a.wav"},
      {"C:\\Games\\Tavlo", "D:\\Media\\start.wav", "D:\\Media\\start.wav"},
      {"C:\\Games\\Tavlo", "d:start.wav", "d:start.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
    EXPECT_EQ(ResolveProgramPath(c.folder, c.name), c.expected);
  }
}

TEST(ProgramPath, SplitsAtTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* path;
    const char* folder;
    const char* settingsPath;
  };
  const Case cases[] = {
      {"C:\\Games\\Tavlo\\tavlo.exe", "C:\\Games\\Tavlo", "C:\\Games\\Tavlo\\Korvane.ini"},
      {"/opt/tavlo/tavlo", "/opt/tavlo", "/opt/tavlo/Korvane.ini"},
      {"C:/mixed\\dir/tavlo.exe", "C:/mixed\\dir", "C:/mixed\\dir/Korvane.ini"},
      {"C:\\tavlo.exe", "C:", "C:\\Korvane.ini"},
      {"tavlo.exe", "", "Korvane.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(PathFolder(c.path), c.folder);
    EXPECT_EQ(PathWithFileName(c.path, "Korvane.ini"), c.settingsPath);
  }
}

TEST(ProgramPath, SettingsFileSitsBesideTheRunningProgram) {
  const std::filesystem::path program = ModuleFileName();
  ASSERT_TRUE(std::filesystem::is_regular_file(program));
  EXPECT_EQ(program.stem().string().rfind("settings_tests", 0), 0u);

  EXPECT_EQ(std::filesystem::path(ProgramFolder()), program.parent_path());
  EXPECT_EQ(std::filesystem::path(CConfig().Path()), program.parent_path() / "Korvane.ini");
}

}  // namespace
