#include "app/options_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/config.h"
#include "settings/settings_file.h"
#include "tests/settings/temp_folder.h"

namespace {

// Settings far from the defaults, so that a default that leaks in shows.
SettingsValues Unusual() {
  SettingsValues v;
  v.playSpeed = 9;
  v.alwaysHint = false;
  v.minimizeToTray = true;
  v.alwaysOnTop = false;
  v.alwaysPlayAgain = true;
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
  v.look = "second";
  return v;
}

class OptionsFormTest : public testing::Test {
 protected:
  TempFolder folder_;
  std::string path_ = folder_.File("Korvane.ini");
  CConfig config_{path_};
};

TEST_F(OptionsFormTest, OpensOnTheSettingsWithTheControlsEnabledByThem) {
  SettingsValues settings = Unusual();
  settings.playSoundOnStart = false;
  settings.alwaysPlayAgain = false;
  settings.playTime = 6;
  const OptionsForm form(settings);
  const OptionsFields& f = form.Fields();

  EXPECT_FALSE(form.SoundControlsEnabled());
  EXPECT_FALSE(form.PlayTimeListEnabled());
  EXPECT_EQ(f.playTimeIndex, OptionsForm::kNeverStop);
  EXPECT_EQ(f.knockLimitIndex, 4);
  EXPECT_EQ(f.playSpeed, 9);
  EXPECT_EQ(f.soundFile, "C:\\Sounds\\start.wav");
  EXPECT_TRUE(f.acesHigh && f.playforGin && f.underknock && f.autoMark && f.myCardsYellow &&
              f.strongEngine);
  EXPECT_FALSE(f.alwaysHint || f.alwaysOnTop || f.myCardsHide);
  EXPECT_TRUE(f.joiningAllow && !f.joiningDeny);
  EXPECT_TRUE(f.missingWait && !f.missingRobot);
  EXPECT_TRUE(f.timeExtend && !f.timeDontExtend);
  EXPECT_FALSE(f.yellowCardsRadio || f.hideMyCardsRadio || f.whiteCardsRadio);
  EXPECT_EQ(form.PlaySpeedCaption(), "Play Speed        9  ");

  SettingsValues ticked = Unusual();
  const OptionsForm tickedForm(ticked);
  EXPECT_TRUE(tickedForm.SoundControlsEnabled());
  EXPECT_TRUE(tickedForm.PlayTimeListEnabled());
  EXPECT_EQ(tickedForm.Fields().playTimeIndex, 3);
}

TEST_F(OptionsFormTest, PlaySpeedOutsideItsRangeBecomesTwoInTheSettingsToo) {
  const struct {
    int stored;
    int shown;
  } cases[] = {{0, 2}, {-3, 2}, {11, 2}, {1, 1}, {10, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    SettingsValues settings = Unusual();
    settings.playSpeed = c.stored;
    const OptionsForm form(settings);
    EXPECT_EQ(form.Fields().playSpeed, c.shown);
    EXPECT_EQ(settings.playSpeed, c.shown);
  }
}

TEST_F(OptionsFormTest, ListIndicesWithoutAnItemShowNoSelection) {
  SettingsValues settings = Unusual();
  settings.playTime = 7;
  settings.knockLimitNx = 12;
  const OptionsForm form(settings);
  EXPECT_EQ(form.Fields().playTimeIndex, OptionsForm::kNoSelection);
  EXPECT_EQ(form.Fields().knockLimitIndex, OptionsForm::kNoSelection);
}

TEST_F(OptionsFormTest, UntickingPlayAgainEndsThePlayTimeLimitAndTickingKeepsNeverStop) {
  SettingsValues settings = Unusual();
  OptionsForm form(settings);
  OptionsFields controls = form.Fields();

  controls.alwaysPlayAgain = false;
  form.PlayAgainClicked(controls);
  EXPECT_EQ(form.Fields().playTimeIndex, OptionsForm::kNeverStop);
  EXPECT_FALSE(form.PlayTimeListEnabled());

  controls = form.Fields();
  controls.alwaysPlayAgain = true;
  form.PlayAgainClicked(controls);
  EXPECT_EQ(form.Fields().playTimeIndex, OptionsForm::kNeverStop);
  EXPECT_TRUE(form.PlayTimeListEnabled());

  // Choosing a limit brings "always play again" back, as the limit needs it.
  controls = form.Fields();
  controls.alwaysPlayAgain = false;
  controls.playTimeIndex = 1;
  form.PlayTimeSelected(controls);
  EXPECT_TRUE(form.Fields().alwaysPlayAgain);
  EXPECT_EQ(form.Fields().playTimeIndex, 1);
}

TEST_F(OptionsFormTest, SoundControlsFollowTheStartUpSoundBox) {
  SettingsValues settings = Unusual();
  settings.playSoundOnStart = false;
  OptionsForm form(settings);
  OptionsFields controls = form.Fields();
  controls.playSoundOnStart = true;
  controls.soundFile = "typed.wav";
  form.SoundOnStartClicked(controls);
  EXPECT_TRUE(form.SoundControlsEnabled());
  EXPECT_EQ(form.Fields().soundFile, "typed.wav");

  controls.playSoundOnStart = false;
  form.SoundOnStartClicked(controls);
  EXPECT_FALSE(form.SoundControlsEnabled());
}

TEST_F(OptionsFormTest, PlayButtonResolvesTheTypedNameAgainstTheProgramFolder) {
  SettingsValues settings = Unusual();
  OptionsForm form(settings);
  OptionsFields controls = form.Fields();
  const std::string folder = "C:\\Games\\Tavlo";

  controls.soundFile = "";
  EXPECT_EQ(form.SoundToPlay(controls, folder), "");
  controls.soundFile = "Korvane.wav";
  EXPECT_EQ(form.SoundToPlay(controls, folder), "C:\\Games\\Tavlo\\Korvane.wav");
  controls.soundFile = "D:\\ding.wav";
  EXPECT_EQ(form.SoundToPlay(controls, folder), "D:\\ding.wav");
}

TEST_F(OptionsFormTest, SliderShowsItsPositionAndOkStoresIt) {
  SettingsValues settings = Unusual();
  OptionsForm form(settings);
  form.SliderMoved(7);
  EXPECT_EQ(form.PlaySpeedCaption(), "Play Speed        7  ");
  ASSERT_TRUE(form.Accept(form.Fields(), config_));
  EXPECT_EQ(config_.GetInt("SPEED", "PlaySpeed:", 0), 7);
}

// The engine box goes into the file as the word the file reads back, either way round.
TEST_F(OptionsFormTest, OkWritesTheEngineBoxAsItsWord) {
  const struct {
    bool ticked;
    const char* written;
  } cases[] = {{true, "strong"}, {false, "standard"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    SettingsValues settings = Unusual();
    settings.strongEngine = !c.ticked;
    OptionsForm form(settings);
    OptionsFields controls = form.Fields();
    controls.strongEngine = c.ticked;
    ASSERT_TRUE(form.Accept(controls, config_));
    EXPECT_EQ(config_.GetString("GAME", "engine", ""), c.written);
    EXPECT_EQ(LoadSettings(config_).strongEngine, c.ticked);
  }
}

TEST_F(OptionsFormTest, DefaultWithoutOkLeavesSettingsAndFileAlone) {
  const SettingsValues before = Unusual();
  SettingsValues settings = before;
  {
    OptionsForm form(settings);
    form.Default();
    EXPECT_EQ(form.PlaySpeedCaption(), "Play Speed        2  ");
    EXPECT_FALSE(form.SoundControlsEnabled());
    EXPECT_TRUE(form.PlayTimeListEnabled());
  }
  EXPECT_EQ(settings, before);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(OptionsFormTest, DefaultThenOkStoresTheDefaultsAndOnlyTheAnswersInTheSettings) {
  const SettingsValues before = Unusual();
  SettingsValues settings = before;
  OptionsForm form(settings);
  form.Default();
  const OptionsFields& f = form.Fields();
  EXPECT_TRUE(f.hideMyCardsRadio && !f.yellowCardsRadio && !f.whiteCardsRadio);
  ASSERT_TRUE(form.Accept(form.Fields(), config_));

  // The look is chosen in the menu, and the dialog's defaults leave it.
  SettingsValues defaults;
  defaults.look = "second";
  EXPECT_TRUE(LoadSettings(config_) == defaults);
  const std::string file = ReadBytes(path_);
  for (const char* line : {"knocklimitnx=11", "JoiningPlayer=0", "MissingPlayer=1", "outoftime=0",
                           "PlayTime:=6", "SoundFile:=Korvane.wav", "engine=standard"})
    EXPECT_NE(file.find(line), std::string::npos) << line;

  // Only the standing answers change in memory; the rest waits for the reload after OK.
  SettingsValues expected = before;
  expected.joiningPlayer = false;
  expected.missingPlayer = true;
  expected.outOfTime = false;
  EXPECT_TRUE(settings == expected);
}

// The file said "soon" and -3: the lists show the defaults, not a blank or "1 hour", and OK
// saves the defaults.
TEST_F(OptionsFormTest, NumbersTheFileCannotGiveShowAndSaveAsTheirDefaults) {
  WriteBytes(path_, "[AUTO-PLAY]\r\nPlayTime:=soon\r\n[GAME]\r\nknocklimitnx=-3\r\n");
  SettingsValues settings = LoadSettings(CConfig(path_));
  OptionsForm form(settings);
  EXPECT_EQ(form.Fields().playTimeIndex, OptionsForm::kNeverStop);
  EXPECT_EQ(form.Fields().knockLimitIndex, OptionsForm::kOklahoma);

  ASSERT_TRUE(form.Accept(form.Fields(), config_));
  EXPECT_EQ(config_.GetString("AUTO-PLAY", "PlayTime:", ""), "6");
  EXPECT_EQ(config_.GetString("GAME", "knocklimitnx", ""), "11");
}

// OK when the file cannot take the options: the user is told which file and why, the file stays
// as it was, and the choices hold for this run.
TEST_F(OptionsFormTest, OkThatCannotSaveKeepsTheChoicesForThisRunAndSaysWhy) {
  using std::filesystem::perms;
  const std::string small = "[SPEED]\r\nPlaySpeed:=9\r\n";
  const std::string big = small + ";" + std::string(CConfig::kMaxFileBytes, 'x') + "\r\n";
  struct Case {
    std::string file;
    perms permissions;
    std::string why;
  };
  const Case cases[] = {
      {small, perms::owner_read, "the file is read-only."},
      {big, perms::owner_read | perms::owner_write,
       "the file is larger than 1 MB, so Tavlo leaves it alone."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::filesystem::remove(path_);
    WriteBytes(path_, c.file);
    std::filesystem::permissions(path_, c.permissions);
    SettingsValues settings = Unusual();
    OptionsForm form(settings);
    OptionsFields controls = form.Fields();
    controls.playTimeIndex = 1;
    controls.alwaysPlayAgain = false;
    controls.knockLimitIndex = OptionsForm::kNoSelection;
    controls.acesHigh = false;
    controls.timeExtend = false;

    CConfig config(path_);
    EXPECT_FALSE(form.Accept(controls, config));
    EXPECT_EQ(form.SaveProblem(), "The settings could not be saved to " + path_ + ": " + c.why +
                                      " The new options apply until Tavlo is closed.");
    EXPECT_EQ(ReadBytes(path_), c.file);
    EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));

    SettingsValues expected = Unusual();
    expected.playTime = 1;
    expected.alwaysPlayAgain = true;  // the limit needs it
    expected.knockLimitNx = 11;       // nothing chosen: the default
    expected.acesHigh = false;
    expected.outOfTime = false;
    EXPECT_TRUE(settings == expected);
  }
}

TEST_F(OptionsFormTest, EmptyListsAreSavedAsNoSelection) {
  SettingsValues settings = Unusual();
  OptionsForm form(settings);
  OptionsFields controls = form.Fields();
  controls.playTimeIndex = OptionsForm::kNoSelection;
  controls.knockLimitIndex = OptionsForm::kNoSelection;
  ASSERT_TRUE(form.Accept(controls, config_));
  EXPECT_EQ(config_.GetInt("AUTO-PLAY", "PlayTime:", 0), -1);
  EXPECT_EQ(config_.GetInt("GAME", "knocklimitnx", 0), -1);
}

}  // namespace
