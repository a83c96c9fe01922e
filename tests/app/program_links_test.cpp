#include "app/program_links.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/config.h"
#include "tests/settings/temp_folder.h"

namespace {

TEST(ProgramLinks, OnlyWebAddressesCount) {
  const struct {
    std::string text;
    bool web;
  } cases[] = {
      {"https://www.tavlo.example", true},
      {"http://ruru.example/games", true},
      {"HTTPS://WWW.TAVLO.EXAMPLE/support?topic=1", true},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///C:/Windows/System32/calc.exe", false},
      {"C:\\Windows\\System32\\cmd.exe", false},
      {"calc.exe", false},
      {"javascript:alert(1)", false},
      {"ftp://files.example", false},
      {"www.tavlo.example", false},
      {" https://www.tavlo.example", false},
      {"https://a.example\" /c calc", false},
      {"https://a.example\r\nnext", false},
      {"mailto:help@tavlo.example", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsWebAddress(c.text), c.web) << '"' << c.text << '"';
}

TEST(ProgramLinks, RoomPageJoinsThePathOnce) {
  const struct {
    std::string site;
    std::string room;
  } cases[] = {
      {"https://www.ruru-games.example", "https://www.ruru-games.example/games/jungle-gin"},
      {"https://www.ruru-games.example/", "https://www.ruru-games.example/games/jungle-gin"},
      {"https://www.ruru-games.example//", "https://www.ruru-games.example/games/jungle-gin"},
      {"http://ruru.example/en", "http://ruru.example/en/games/jungle-gin"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoomPageAddress(c.site), c.room) << c.site;
  EXPECT_EQ(RoomPageAddress(ProgramLinks().site),
            "https://www.ruru-games.example/games/jungle-gin");
}

TEST(ProgramLinks, DisplayDropsSchemeAndTrailingSlash) {
  EXPECT_EQ(DisplayAddress("https://www.tavlo.example/"), "www.tavlo.example");
  EXPECT_EQ(DisplayAddress("http://www.tavlo.example/support"), "www.tavlo.example/support");
}

class ProgramLinksFileTest : public testing::Test {
 protected:
  ProgramLinks LoadFrom(const std::string& text) {
    WriteBytes(path_, text);
    return LoadProgramLinks(CConfig(path_));
  }

  TempFolder folder_;
  std::string path_ = folder_.File("Korvane.ini");
};

TEST_F(ProgramLinksFileTest, NoFileOrNoSectionGivesTheDefaults) {
  EXPECT_EQ(LoadProgramLinks(CConfig(path_)), ProgramLinks());
  EXPECT_EQ(LoadFrom("[GENERAL]\r\nAlwaysHint:=1\r\nSite=https://elsewhere.example\r\n"),
            ProgramLinks());
}

TEST_F(ProgramLinksFileTest, ReadsEachAddressFromItsKey) {
  const ProgramLinks links = LoadFrom(
      "[Links]\r\n"
      "Site=https://ruru.example/\r\n"
      "Website=http://home.example\r\n"
      "Support=https://home.example/help\r\n"
      "Forum=https://talk.example\r\n"
      "FeatureRequest=https://home.example/wishes\r\n");
  EXPECT_EQ(links.site, "https://ruru.example/");
  EXPECT_EQ(links.website, "http://home.example");
  EXPECT_EQ(links.support, "https://home.example/help");
  EXPECT_EQ(links.forum, "https://talk.example");
  EXPECT_EQ(links.featureRequest, "https://home.example/wishes");
  EXPECT_EQ(RoomPageAddress(links.site), "https://ruru.example/games/jungle-gin");
}

// A settings file must not be able to make the program run something through the shell.
TEST_F(ProgramLinksFileTest, AValueThatIsNotAWebAddressKeepsTheDefault) {
  const ProgramLinks links = LoadFrom(
      "[Links]\r\n"
      "Site=C:\\Windows\\System32\\cmd.exe\r\n"
      "Website=file:///C:/evil.bat\r\n"
      "Support=\r\n"
      "Forum=https://talk.example\r\n");
  ProgramLinks expected;
  expected.forum = "https://talk.example";
  EXPECT_EQ(links, expected);
}

}  // namespace
