#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "settings/config.h"
#include "tests/settings/temp_folder.h"

void PrintTo(const SettingsValues& v, std::ostream* out) {
  *out << "{playSpeed " << v.playSpeed << ", alwaysHint " << v.alwaysHint << ", minimizeToTray "
       << v.minimizeToTray << ", alwaysOnTop " << v.alwaysOnTop << ", look \"" << v.look
       << "\", alwaysPlayAgain " << v.alwaysPlayAgain << ", playTime " << v.playTime
       << ", playSoundOnStart " << v.playSoundOnStart << ", soundFile \"" << v.soundFile
       << "\", playforGin " << v.playforGin << ", underknock " << v.underknock << ", acesHigh "
       << v.acesHigh << ", blockOpponent " << v.blockOpponent << ", strongEngine " << v.strongEngine
       << ", showHandBlocks " << v.showHandBlocks << ", myCardsHide " << v.myCardsHide
       << ", myCardsYellow " << v.myCardsYellow << ", autoMark " << v.autoMark << ", knockLimitNx "
       << v.knockLimitNx << ", outOfTime " << v.outOfTime << ", joiningPlayer " << v.joiningPlayer
       << ", missingPlayer " << v.missingPlayer << "}";
}

namespace {

class SettingsFileTest : public testing::Test {
 protected:
  SettingsValues LoadFrom(const std::string& text) {
    WriteBytes(path_, text);
    return LoadSettings(CConfig(path_));
  }

  TempFolder folder_;
  std::string path_ = folder_.File("Korvane.ini");
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaults) {
  SettingsValues expected;
  expected.playSpeed = 2;
  expected.alwaysHint = true;
  expected.minimizeToTray = false;
  expected.alwaysOnTop = true;
  expected.alwaysPlayAgain = true;
  expected.playTime = 6;
  expected.playSoundOnStart = false;
  expected.soundFile = "Korvane.wav";
  expected.playforGin = false;
  expected.underknock = false;
  expected.acesHigh = false;
  expected.blockOpponent = false;
  expected.strongEngine = false;
  expected.showHandBlocks = false;
  expected.myCardsHide = true;
  expected.myCardsYellow = false;
  expected.autoMark = false;
  expected.knockLimitNx = 11;
  expected.outOfTime = false;
  expected.joiningPlayer = false;
  expected.missingPlayer = true;

  EXPECT_EQ(LoadSettings(CConfig(path_)), expected);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(SettingsFileTest, LoadsEveryKeyFromItsOwnSection) {
  // Every value differs from its default; the decoys sit in the wrong section.
  const SettingsValues loaded = LoadFrom(
      "[SPEED]\r\nPlaySpeed:=7\r\naceshigh=0\r\nengine=standard\r\n"
      "[GENERAL]\r\nPlaySpeed:=9\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
      "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\nJoiningPlayer=1\r\nMissingPlayer=0\r\n"
      "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=sounds\\start.wav\r\n"
      "[GAME]\r\nplayfor_gin=1\r\nunderknock=1\r\naceshigh=5\r\nblockopponent=1\r\n"
      "showhandblocks=1\r\nmycardshide=0\r\nmycardsyellow=1\r\nautomark=1\r\n"
      "knocklimitnx=3\r\noutoftime=1\r\nengine=strong\r\n");
  EXPECT_EQ(loaded.playSpeed, 7);
  EXPECT_FALSE(loaded.alwaysHint);
  EXPECT_TRUE(loaded.minimizeToTray);
  EXPECT_FALSE(loaded.alwaysOnTop);
  EXPECT_FALSE(loaded.alwaysPlayAgain);
  EXPECT_EQ(loaded.playTime, 6);
  EXPECT_TRUE(loaded.playSoundOnStart);
  EXPECT_EQ(loaded.soundFile, "sounds\\start.wav");
  EXPECT_TRUE(loaded.playforGin);
  EXPECT_TRUE(loaded.underknock);
  EXPECT_TRUE(loaded.acesHigh);  // stored as 5: any non-zero number is on
  EXPECT_TRUE(loaded.blockOpponent);
  EXPECT_TRUE(loaded.strongEngine);
  EXPECT_TRUE(loaded.showHandBlocks);
  EXPECT_FALSE(loaded.myCardsHide);
  EXPECT_TRUE(loaded.myCardsYellow);
  EXPECT_TRUE(loaded.autoMark);
  EXPECT_EQ(loaded.knockLimitNx, 3);
  EXPECT_TRUE(loaded.outOfTime);
  EXPECT_TRUE(loaded.joiningPlayer);
  EXPECT_FALSE(loaded.missingPlayer);
}

TEST_F(SettingsFileTest, NormalisesSpeedAndPlayAgain) {
  struct Case {
    const char* text;
    int playSpeed;
    bool alwaysPlayAgain;
  };
  const Case cases[] = {
      {"[SPEED]\r\nPlaySpeed:=0\r\n", 2, true},
      {"[SPEED]\r\nPlaySpeed:=11\r\n", 2, true},
      {"[SPEED]\r\nPlaySpeed:=-3\r\n", 2, true},
      {"[SPEED]\r\nPlaySpeed:=fast\r\n", 2, true},
      {"[SPEED]\r\nPlaySpeed:=1\r\n", 1, true},
      {"[SPEED]\r\nPlaySpeed:=10\r\n", 10, true},
      {"[AUTO-PLAY]\r\nPlayTime:=3\r\nAlwaysPlayAgain:=0\r\n", 2, true},
      {"[AUTO-PLAY]\r\nPlayTime:=0\r\nAlwaysPlayAgain:=0\r\n", 2, true},
      {"[AUTO-PLAY]\r\nPlayTime:=-1\r\nAlwaysPlayAgain:=0\r\n", 2, false},  // no limit
      {"[AUTO-PLAY]\r\nPlayTime:=6\r\nAlwaysPlayAgain:=0\r\n", 2, false},
      {"[AUTO-PLAY]\r\nPlayTime:=7\r\nAlwaysPlayAgain:=0\r\n", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SettingsValues loaded = LoadFrom(c.text);
    EXPECT_EQ(loaded.playSpeed, c.playSpeed);
    EXPECT_EQ(loaded.alwaysPlayAgain, c.alwaysPlayAgain);
  }
}

// What the program cannot use is the key's default, not 0: a "PlayTime:" of 0 stops AutoPlay
// after an hour. A play time that falls back to "Never Stop" leaves "always play again" as the
// file has it.
TEST_F(SettingsFileTest, NumbersThatCannotBeUsedGiveTheirDefaults) {
  struct Case {
    const char* stored;
    int playTime;
    int knockLimitNx;
    int playSpeed;
  };
  const Case cases[] = {
      {"soon", 6, 11, 2},       {"", 6, 11, 2},
      {"-7", 6, 11, 2},         {"-3", 6, 11, 2},
      {"99999", 6, 11, 2},      {"99999999999999", 6, 11, 2},
      {"4294967297", 6, 11, 2},  // what the platform's reader wraps to 1
      {"2147483648", 6, 11, 2}, {"-2147483649", 6, 11, 2},
      {"3abc", 6, 11, 2},       {"3.0", 6, 11, 2},
      {"0x3", 6, 11, 2},        {"+-3", 6, 11, 2},
      {"7", 6, 7, 7},           {"0", 0, 0, 2},
      {"-0", 0, 0, 2},          {"6", 6, 6, 6},
      {"10", 6, 10, 10},        {"11", 6, 11, 2},
      {" +3 ", 3, 3, 3},        {"\" 03\"", 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stored: ") + c.stored);
    const std::string value = std::string("=") + c.stored + "\r\n";
    const SettingsValues loaded = LoadFrom(
        "[SPEED]\r\nPlaySpeed:" + value + "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:" + value +
        "[GAME]\r\nknocklimitnx" + value);
    EXPECT_EQ(loaded.playTime, c.playTime);
    EXPECT_EQ(loaded.alwaysPlayAgain, c.playTime < 6);
    EXPECT_EQ(loaded.knockLimitNx, c.knockLimitNx);
    EXPECT_EQ(loaded.playSpeed, c.playSpeed);
  }
}

// The engine key is a word: the strong engine is chosen by "strong" alone, in any case; a missing
// key and every other value, numbers included, leave the standard one.
TEST_F(SettingsFileTest, OnlyTheWordStrongChoosesTheStrongEngine) {
  struct Case {
    const char* text;
    bool strong;
  };
  const Case cases[] = {
      {"[GAME]\r\nengine=strong\r\n", true},
      {"[game]\r\nENGINE = Strong \r\n", true},
      {"[GAME]\r\nengine=\"STRONG\"\r\n", true},
      {"[GAME]\r\nengine=standard\r\n", false},
      {"[GAME]\r\nengine=Standard\r\n", false},
      {"[GAME]\r\nengine=\r\n", false},
      {"[GAME]\r\nengine\r\n", false},
      {"[GAME]\r\nengine=stronger\r\n", false},
      {"[GAME]\r\nengine=strong engine\r\n", false},
      {"[GAME]\r\nengine=1\r\n", false},
      {"[GAME]\r\naceshigh=1\r\n", false},
      {"[GENERAL]\r\nengine=strong\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LoadFrom(c.text).strongEngine, c.strong);
  }
}

TEST_F(SettingsFileTest, GarbageFileGivesTheDefaults) {
  std::string garbage;
  for (int i = 0; i < 1024; ++i)
    garbage += static_cast<char>((i * 37) % 256);
  garbage += std::string(512 * 1024, '\0') + "\n[SPEED\n=2\n";
  EXPECT_EQ(LoadFrom(garbage), SettingsValues());
}

TEST_F(SettingsFileTest, SaveWritesTwentyOneKeysInFiveSections) {
  CConfig config(path_);
  ASSERT_TRUE(SaveSettings(SettingsValues(), config));

  EXPECT_EQ(ReadBytes(path_),
            "[SPEED]\r\n"
            "PlaySpeed:=2\r\n"
            "[GENERAL]\r\n"
            "AlwaysHint:=1\r\n"
            "MinimizeToTray:=0\r\n"
            "AlwaysOnTop:=1\r\n"
            "Look:=\r\n"
            "[AUTO-PLAY]\r\n"
            "AlwaysPlayAgain:=1\r\n"
            "PlayTime:=6\r\n"
            "JoiningPlayer=0\r\n"
            "MissingPlayer=1\r\n"
            "[SOUND]\r\n"
            "PlaySoundOnStart2:=0\r\n"
            "SoundFile:=Korvane.wav\r\n"
            "[GAME]\r\n"
            "playfor_gin=0\r\n"
            "underknock=0\r\n"
            "aceshigh=0\r\n"
            "showhandblocks=0\r\n"
            "blockopponent=0\r\n"
            "mycardshide=1\r\n"
            "mycardsyellow=0\r\n"
            "automark=0\r\n"
            "knocklimitnx=11\r\n"
            "outoftime=0\r\n"
            "engine=standard\r\n");
}

TEST_F(SettingsFileTest, SavedValuesLoadBackAndOtherLinesStay) {
  const std::string notes = "; my notes\r\n[WINDOW]\r\nLeft=40\r\n";
  WriteBytes(path_, notes);
  SettingsValues values;
  values.playSpeed = 10;
  values.alwaysHint = false;
  values.minimizeToTray = true;
  values.alwaysOnTop = false;
  values.look = "spring 2027";
  values.alwaysPlayAgain = false;
  values.playTime = 6;
  values.playSoundOnStart = true;
  values.soundFile = "C:\\Media\\go.wav";
  values.playforGin = true;
  values.underknock = true;
  values.acesHigh = true;
  values.blockOpponent = true;
  values.strongEngine = true;
  values.showHandBlocks = true;
  values.myCardsHide = false;
  values.myCardsYellow = true;
  values.autoMark = true;
  values.knockLimitNx = 0;
  values.outOfTime = true;
  values.joiningPlayer = true;
  values.missingPlayer = false;

  CConfig config(path_);
  ASSERT_TRUE(SaveSettings(values, config));

  EXPECT_EQ(LoadSettings(CConfig(path_)), values);
  EXPECT_EQ(ReadBytes(path_).substr(0, notes.size()), notes);
  EXPECT_NE(ReadBytes(path_).find("knocklimitnx=0\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(path_).find("\r\nengine=strong\r\n"), std::string::npos);
}

TEST_F(SettingsFileTest, SaveReportsAFileThatCannotBeWritten) {
  std::filesystem::create_directory(path_);
  CConfig config(path_);
  EXPECT_FALSE(SaveSettings(SettingsValues(), config));
  EXPECT_EQ(config.WriteProblem(),
            "The settings could not be saved to " + path_ + ": the file could not be written.");
}

TEST_F(SettingsFileTest, ReadOnlyFileIsNotWrittenAndSaysSo) {
  using std::filesystem::perms;
  const std::string before = "[SPEED]\r\nPlaySpeed:=7\r\n";
  WriteBytes(path_, before);
  std::filesystem::permissions(path_, perms::owner_read | perms::group_read);
  CConfig config(path_);
  EXPECT_EQ(config.Problem(), "");
  EXPECT_EQ(LoadSettings(config).playSpeed, 7);

  EXPECT_FALSE(SaveSettings(SettingsValues(), config));
  EXPECT_EQ(config.WriteProblem(),
            "The settings could not be saved to " + path_ + ": the file is read-only.");
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

// A settings file of many megabytes is none the program made, and the platform's reader and
// writer would hold and copy all of it for every key.
TEST_F(SettingsFileTest, FileBeyondTheSizeLimitIsLeftAlone) {
  const auto fileOfSize = [](std::uint64_t size) {
    const std::string settings = "[SPEED]\r\nPlaySpeed:=7\r\n;";
    return settings + std::string(size - settings.size() - 2, 'x') + "\r\n";
  };
  WriteBytes(path_, fileOfSize(CConfig::kMaxFileBytes));
  const CConfig atTheLimit(path_);
  EXPECT_EQ(atTheLimit.Problem(), "");
  EXPECT_EQ(LoadSettings(atTheLimit).playSpeed, 7);

  const std::string big = fileOfSize(CConfig::kMaxFileBytes + 1);
  WriteBytes(path_, big);
  CConfig config(path_);
  EXPECT_EQ(config.Problem(), "The settings file " + path_ +
                                  " is larger than 1 MB, far beyond any settings Tavlo keeps, so "
                                  "it was not read. Tavlo uses the default settings and will not "
                                  "write over that file.");
  EXPECT_EQ(LoadSettings(config), SettingsValues());

  EXPECT_FALSE(SaveSettings(SettingsValues(), config));
  EXPECT_EQ(config.WriteProblem(), "The settings could not be saved to " + path_ +
                                       ": the file is larger than 1 MB, so Tavlo leaves it alone.");
  EXPECT_EQ(ReadBytes(path_), big);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

}  // namespace
