#include "settings/settings_file.h"

#include "settings/config.h"

namespace {

constexpr const char* kSpeed = "SPEED";
constexpr const char* kGeneral = "GENERAL";
constexpr const char* kAutoPlay = "AUTO-PLAY";
constexpr const char* kSound = "SOUND";
constexpr const char* kGame = "GAME";

constexpr int kDefaultPlaySpeed = 2;
constexpr int kNoPlayTimeLimit = 6;

}  // namespace

SettingsValues LoadSettings(const CConfig& config) {
  const SettingsValues defaults;
  SettingsValues v;
  const auto flag = [&config](const char* section, const char* key, bool defaultValue) {
    return config.GetInt(section, key, defaultValue ? 1 : 0) != 0;
  };

  v.playSpeed = config.GetInt(kSpeed, "PlaySpeed:", defaults.playSpeed);
  v.alwaysHint = flag(kGeneral, "AlwaysHint:", defaults.alwaysHint);
  v.minimizeToTray = flag(kGeneral, "MinimizeToTray:", defaults.minimizeToTray);
  v.alwaysOnTop = flag(kGeneral, "AlwaysOnTop:", defaults.alwaysOnTop);
  v.alwaysPlayAgain = flag(kAutoPlay, "AlwaysPlayAgain:", defaults.alwaysPlayAgain);
  v.playTime = config.GetInt(kAutoPlay, "PlayTime:", defaults.playTime);
  v.playSoundOnStart = flag(kSound, "PlaySoundOnStart2:", defaults.playSoundOnStart);
  v.soundFile = config.GetString(kSound, "SoundFile:", defaults.soundFile);
  v.playforGin = flag(kGame, "playfor_gin", defaults.playforGin);
  v.underknock = flag(kGame, "underknock", defaults.underknock);
  v.acesHigh = flag(kGame, "aceshigh", defaults.acesHigh);
  v.blockOpponent = flag(kGame, "blockopponent", defaults.blockOpponent);
  v.showHandBlocks = flag(kGame, "showhandblocks", defaults.showHandBlocks);
  v.myCardsHide = flag(kGame, "mycardshide", defaults.myCardsHide);
  v.myCardsYellow = flag(kGame, "mycardsyellow", defaults.myCardsYellow);
  v.autoMark = flag(kGame, "automark", defaults.autoMark);
  v.knockLimitNx = config.GetInt(kGame, "knocklimitnx", defaults.knockLimitNx);
  v.outOfTime = flag(kGame, "outoftime", defaults.outOfTime);
  v.joiningPlayer = flag(kAutoPlay, "JoiningPlayer", defaults.joiningPlayer);
  v.missingPlayer = flag(kAutoPlay, "MissingPlayer", defaults.missingPlayer);

  if (v.playSpeed < 1 || v.playSpeed > 10)
    v.playSpeed = kDefaultPlaySpeed;
  // A play-time limit ends AutoPlay by clearing "always play again" when time is up, so the
  // limit only works with it on.
  if (v.playTime < kNoPlayTimeLimit)
    v.alwaysPlayAgain = true;
  return v;
}

SettingsValues LoadSettings() {
  return LoadSettings(CConfig());
}

bool SaveSettings(const SettingsValues& v, CConfig& config) {
  bool ok = true;
  const auto number = [&](const char* section, const char* key, int value) {
    ok = config.WriteInt(section, key, value) && ok;
  };
  const auto flag = [&](const char* section, const char* key, bool value) {
    number(section, key, value ? 1 : 0);
  };

  number(kSpeed, "PlaySpeed:", v.playSpeed);
  flag(kGeneral, "AlwaysHint:", v.alwaysHint);
  flag(kGeneral, "MinimizeToTray:", v.minimizeToTray);
  flag(kGeneral, "AlwaysOnTop:", v.alwaysOnTop);
  flag(kAutoPlay, "AlwaysPlayAgain:", v.alwaysPlayAgain);
  number(kAutoPlay, "PlayTime:", v.playTime);
  flag(kSound, "PlaySoundOnStart2:", v.playSoundOnStart);
  ok = config.WriteString(kSound, "SoundFile:", v.soundFile) && ok;
  flag(kGame, "playfor_gin", v.playforGin);
  flag(kGame, "underknock", v.underknock);
  flag(kGame, "aceshigh", v.acesHigh);
  flag(kGame, "showhandblocks", v.showHandBlocks);
  flag(kGame, "blockopponent", v.blockOpponent);
  flag(kGame, "mycardshide", v.myCardsHide);
  flag(kGame, "mycardsyellow", v.myCardsYellow);
  flag(kGame, "automark", v.autoMark);
  number(kGame, "knocklimitnx", v.knockLimitNx);
  flag(kAutoPlay, "JoiningPlayer", v.joiningPlayer);
  flag(kAutoPlay, "MissingPlayer", v.missingPlayer);
  flag(kGame, "outoftime", v.outOfTime);
  return ok;
}

bool SaveSettings(const SettingsValues& values) {
  CConfig config;
  return SaveSettings(values, config);
}
