#include "app/options_form.h"

#include <cstdio>

#include "settings/config.h"
#include "settings/program_path.h"
#include "settings/settings_file.h"

namespace {

// A list shows no selection for an index it has no item for.
int ListIndex(int index, std::size_t itemCount) {
  return index >= 0 && static_cast<std::size_t>(index) < itemCount ? index
                                                                   : OptionsForm::kNoSelection;
}

}  // namespace

OptionsForm::OptionsForm(SettingsValues& settings) : settings_(settings) {
  if (settings_.playSpeed < kMinPlaySpeed || settings_.playSpeed > kMaxPlaySpeed)
    settings_.playSpeed = SettingsValues{}.playSpeed;

  OptionsFields& f = fields_;
  f.alwaysOnTop = settings_.alwaysOnTop;
  f.alwaysHint = settings_.alwaysHint;
  f.minimizeToTray = settings_.minimizeToTray;
  f.alwaysPlayAgain = settings_.alwaysPlayAgain;
  f.playSoundOnStart = settings_.playSoundOnStart;
  f.myCardsHide = settings_.myCardsHide;
  f.myCardsYellow = settings_.myCardsYellow;
  f.autoMark = settings_.autoMark;
  f.acesHigh = settings_.acesHigh;
  f.blockOpponent = settings_.blockOpponent;
  f.showHandBlocks = settings_.showHandBlocks;
  f.underknock = settings_.underknock;
  f.playforGin = settings_.playforGin;
  f.strongEngine = settings_.strongEngine;
  f.soundFile = settings_.soundFile;
  f.playTimeIndex = ListIndex(settings_.playTime, kPlayTimeItems.size());
  f.knockLimitIndex = ListIndex(settings_.knockLimitNx, kKnockLimitItems.size());
  f.playSpeed = settings_.playSpeed;
  f.missingRobot = settings_.missingPlayer;
  f.missingWait = !settings_.missingPlayer;
  f.joiningAllow = settings_.joiningPlayer;
  f.joiningDeny = !settings_.joiningPlayer;
  f.timeExtend = settings_.outOfTime;
  f.timeDontExtend = !settings_.outOfTime;
  ApplyEnablingRules();
}

std::string OptionsForm::PlaySpeedCaption() const {
  char caption[64];
  std::snprintf(caption, sizeof caption, "Play Speed        %d  ", fields_.playSpeed);
  return caption;
}

void OptionsForm::SoundOnStartClicked(const OptionsFields& controls) {
  fields_ = controls;
  soundControlsEnabled_ = fields_.playSoundOnStart;
}

void OptionsForm::PlayAgainClicked(const OptionsFields& controls) {
  const bool wasTicked = fields_.alwaysPlayAgain;
  fields_ = controls;
  playTimeListEnabled_ = fields_.alwaysPlayAgain;
  // A play-time limit ends AutoPlay by clearing "always play again", so without it no limit
  // can be kept.
  if (wasTicked && !fields_.alwaysPlayAgain)
    fields_.playTimeIndex = kNeverStop;
}

void OptionsForm::PlayTimeSelected(const OptionsFields& controls) {
  fields_ = controls;
  fields_.alwaysPlayAgain = true;
}

void OptionsForm::SliderMoved(int position) {
  fields_.playSpeed = position;
}

std::string OptionsForm::SoundToPlay(const OptionsFields& controls,
                                     const std::string& programFolder) {
  fields_ = controls;
  if (fields_.soundFile.empty())
    return {};
  return ResolveProgramPath(programFolder, fields_.soundFile);
}

void OptionsForm::SoundFileChosen(const std::string& path) {
  fields_.soundFile = path;
}

void OptionsForm::Default() {
  // The fields start as the defaults of every control the user sees; the hidden radios get the
  // answers a fresh settings file gives.
  OptionsFields defaults;
  defaults.hideMyCardsRadio = true;
  defaults.timeDontExtend = true;
  defaults.missingRobot = true;
  defaults.joiningDeny = true;
  fields_ = defaults;
  ApplyEnablingRules();
}

bool OptionsForm::Accept(const OptionsFields& controls, CConfig& config) {
  settings_.outOfTime = controls.timeExtend;
  settings_.missingPlayer = controls.missingRobot;
  settings_.joiningPlayer = controls.joiningAllow;

  fields_ = controls;
  const OptionsFields& f = fields_;
  SettingsValues written;
  written.playSpeed = f.playSpeed;
  written.alwaysHint = f.alwaysHint;
  written.minimizeToTray = f.minimizeToTray;
  written.alwaysOnTop = f.alwaysOnTop;
  written.alwaysPlayAgain = f.alwaysPlayAgain;
  written.playTime = f.playTimeIndex;
  written.playSoundOnStart = f.playSoundOnStart;
  written.soundFile = f.soundFile;
  written.playforGin = f.playforGin;
  written.underknock = f.underknock;
  written.acesHigh = f.acesHigh;
  written.showHandBlocks = f.showHandBlocks;
  written.blockOpponent = f.blockOpponent;
  written.strongEngine = f.strongEngine;
  written.myCardsHide = f.myCardsHide;
  written.myCardsYellow = f.myCardsYellow;
  written.autoMark = f.autoMark;
  written.knockLimitNx = f.knockLimitIndex;
  written.joiningPlayer = settings_.joiningPlayer;
  written.missingPlayer = settings_.missingPlayer;
  written.outOfTime = settings_.outOfTime;
  written.look = settings_.look;  // chosen in the menu, not here
  if (SaveSettings(written, config)) {
    saveProblem_.clear();
    return true;
  }
  // The user chose these options: they hold for this run even though the file keeps the old
  // ones, and the user hears why.
  settings_ = UsableSettings(written);
  saveProblem_ = config.WriteProblem() + " The new options apply until Tavlo is closed.";
  return false;
}

void OptionsForm::ApplyEnablingRules() {
  soundControlsEnabled_ = fields_.playSoundOnStart;
  playTimeListEnabled_ = fields_.alwaysPlayAgain;
}
