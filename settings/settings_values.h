#pragma once

#include <string>

// Every option of the settings file, as loaded. The application owns one instance; a reload
// replaces it whole (assignment), so every reader sees one consistent set.
struct SettingsValues {
  // SPEED
  int playSpeed = 2;  // delay unit multiplier, 1 (fastest) to 10
  // GENERAL
  bool alwaysHint = true;
  bool minimizeToTray = false;
  bool alwaysOnTop = true;
  std::string look;  // the look the game's site is read with, by name; empty: the built-in one
  // AUTO-PLAY
  bool alwaysPlayAgain = true;
  int playTime = 6;  // 0..5: 1, 2, 4, 8, 16, 24 hours; 6: no limit
  // SOUND
  bool playSoundOnStart = false;
  std::string soundFile = "Korvane.wav";
  // GAME
  bool playforGin = false;
  bool underknock = false;
  bool acesHigh = false;
  bool blockOpponent = false;
  bool strongEngine = false;  // the sampling engine instead of the standard one
  bool showHandBlocks = false;
  bool myCardsHide = true;
  bool myCardsYellow = false;
  bool autoMark = false;
  int knockLimitNx = 11;
  bool outOfTime = false;
  // AUTO-PLAY, the standing answers to the game's questions
  bool joiningPlayer = false;
  bool missingPlayer = true;

  // One delay unit in milliseconds: between the actions of one hint and between AutoPlay ticks.
  int PlaySpeedUnitMs() const { return playSpeed * 301; }

  bool operator==(const SettingsValues&) const = default;
};
