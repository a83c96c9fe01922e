#include "settings/settings_file.h"

#include <optional>

#include "settings/ascii_case.h"
#include "settings/config.h"
#include "settings/profile_integer.h"

namespace {

constexpr const char* kSpeed = "SPEED";
constexpr const char* kGeneral = "GENERAL";
constexpr const char* kAutoPlay = "AUTO-PLAY";
constexpr const char* kSound = "SOUND";
constexpr const char* kGame = "GAME";

constexpr int kMinPlaySpeed = 1;
constexpr int kMaxPlaySpeed = 10;
constexpr int kNoPlayTimeLimit = 6;  // the last play time
constexpr int kOklahoma = 11;        // the last knock limit
constexpr const char* kStandardEngine = "standard";
constexpr const char* kStrongEngine = "strong";

// `value` when it lies in [low, high], the default otherwise.
int InRange(int value, int low, int high, int defaultValue) {
  return value >= low && value <= high ? value : defaultValue;
}

}  // namespace

SettingsValues LoadSettings(const CConfig& config) {
  const SettingsValues defaults;
  SettingsValues v;
  const auto flag = [&config](const char* section, const char* key, bool defaultValue) {
    return config.GetInt(section, key, defaultValue ? 1 : 0) != 0;
  };
  // The platform's number reader makes 0, a real choice, of text such as "soon".
  const auto number = [&config](const char* section, const char* key, int defaultValue) {
    return ProfileWholeNumber(config.GetString(section, key, "")).value_or(defaultValue);
  };

  v.playSpeed = number(kSpeed, "PlaySpeed:", defaults.playSpeed);
  v.alwaysHint = flag(kGeneral, "AlwaysHint:", defaults.alwaysHint);
  v.minimizeToTray = flag(kGeneral, "MinimizeToTray:", defaults.minimizeToTray);
  v.alwaysOnTop = flag(kGeneral, "AlwaysOnTop:", defaults.alwaysOnTop);
  v.look = config.GetString(kGeneral, "Look:", defaults.look);
  v.alwaysPlayAgain = flag(kAutoPlay, "AlwaysPlayAgain:", defaults.alwaysPlayAgain);
  v.playTime = number(kAutoPlay, "PlayTime:", defaults.playTime);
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
  v.knockLimitNx = number(kGame, "knocklimitnx", defaults.knockLimitNx);
  v.outOfTime = flag(kGame, "outoftime", defaults.outOfTime);
  // Only the word for the strong engine chooses it: whatever else the key says is the standard.
  v.strongEngine =
      SameAsciiNoCase(config.GetString(kGame, "engine", kStandardEngine), kStrongEngine);
  v.joiningPlayer = flag(kAutoPlay, "JoiningPlayer", defaults.joiningPlayer);
  v.missingPlayer = flag(kAutoPlay, "MissingPlayer", defaults.missingPlayer);
  return UsableSettings(v);
}

SettingsValues LoadSettings() {
  return LoadSettings(CConfig());
}

SettingsValues UsableSettings(SettingsValues v) {
  const SettingsValues defaults;
  v.playSpeed = InRange(v.playSpeed, kMinPlaySpeed, kMaxPlaySpeed, defaults.playSpeed);
  v.playTime = InRange(v.playTime, 0, kNoPlayTimeLimit, defaults.playTime);
  v.knockLimitNx = InRange(v.knockLimitNx, 0, kOklahoma, defaults.knockLimitNx);
  // A play-time limit ends AutoPlay by clearing "always play again" when time is up, so the
  // limit only works with it on.
  if (v.playTime < kNoPlayTimeLimit)
    v.alwaysPlayAgain = true;
  return v;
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
  ok = config.WriteString(kGeneral, "Look:", v.look) && ok;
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
  ok = config.WriteString(kGame, "engine", v.strongEngine ? kStrongEngine : kStandardEngine) && ok;
  return ok;
}

bool SaveSettings(const SettingsValues& values) {
  CConfig config;
  return SaveSettings(values, config);
}
