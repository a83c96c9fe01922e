#pragma once

#include <array>
#include <string>

#include "settings/settings_values.h"

class CConfig;

// What the controls of the "Program options" dialog show. The Windows dialog reads its controls
// into one of these and pushes one back; the form below decides everything in between.
struct OptionsFields {
  // Check boxes.
  bool alwaysOnTop = true;
  bool alwaysHint = true;
  bool minimizeToTray = false;
  bool alwaysPlayAgain = true;
  bool playSoundOnStart = false;
  bool myCardsHide = true;
  bool myCardsYellow = false;
  bool autoMark = false;
  bool acesHigh = false;
  bool blockOpponent = false;
  bool showHandBlocks = false;
  bool underknock = false;
  bool playforGin = false;
  bool strongEngine = false;

  std::string soundFile = "Korvane.wav";
  // Selected indices of the two lists; kNoSelection when nothing is selected.
  int playTimeIndex = 6;
  int knockLimitIndex = 11;
  int playSpeed = 2;  // the slider's position

  // The hidden radio buttons. The three card radios are never saved.
  bool yellowCardsRadio = false;
  bool hideMyCardsRadio = false;
  bool whiteCardsRadio = false;
  bool joiningAllow = false;
  bool joiningDeny = false;
  bool missingRobot = false;
  bool missingWait = false;
  bool timeExtend = false;
  bool timeDontExtend = false;

  bool operator==(const OptionsFields&) const = default;
};

// The options dialog's decisions: its opening state from the settings values, the enabling of
// the sound controls and the play-time list, "Default", and what OK writes.
class OptionsForm {
 public:
  static constexpr int kNoSelection = -1;  // a list's index with nothing selected
  static constexpr int kNeverStop = 6;     // the play-time list's "no limit"
  static constexpr int kOklahoma = 11;     // the knock-limit list's last item
  static constexpr int kMinPlaySpeed = 1;
  static constexpr int kMaxPlaySpeed = 10;
  static constexpr std::array<const char*, 7> kPlayTimeItems = {
      "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
  static constexpr std::array<const char*, 12> kKnockLimitItems = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Oklahoma"};

  // Opens on the settings values; a play speed outside 1 to 10 is corrected to 2 in them too,
  // so that the slider and the settings agree while the dialog is open.
  explicit OptionsForm(SettingsValues& settings);

  const OptionsFields& Fields() const { return fields_; }
  // The sound file's edit box and its play and folder buttons share one state.
  bool SoundControlsEnabled() const { return soundControlsEnabled_; }
  bool PlayTimeListEnabled() const { return playTimeListEnabled_; }
  // The caption of the "Play Speed" group box, which shows the slider's position.
  std::string PlaySpeedCaption() const;

  // The handlers take the controls as the user has left them.
  void SoundOnStartClicked(const OptionsFields& controls);
  void PlayAgainClicked(const OptionsFields& controls);
  void PlayTimeSelected(const OptionsFields& controls);
  void SliderMoved(int position);
  // The file to play for the play button, resolved against `programFolder`; empty for none.
  std::string SoundToPlay(const OptionsFields& controls, const std::string& programFolder);
  void SoundFileChosen(const std::string& path);
  // Sets the dialog, not the settings, to the defaults.
  void Default();
  // OK: the three standing answers go into the settings values at once; every key is written
  // from the controls. The other settings values change only when the caller reloads them,
  // unless the file could not be written: then every value goes into the settings at once, for
  // this run, and the result is false.
  bool Accept(const OptionsFields& controls, CConfig& config);
  // After an Accept that failed: what the user is told, naming the file and why.
  const std::string& SaveProblem() const { return saveProblem_; }

 private:
  void ApplyEnablingRules();

  SettingsValues& settings_;
  OptionsFields fields_;
  bool soundControlsEnabled_ = false;
  bool playTimeListEnabled_ = true;
  std::string saveProblem_;
};
