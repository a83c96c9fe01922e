#pragma once

#include "settings/settings_values.h"

class CConfig;

// Reads every option from the settings file, each missing or unusable one as its default (see
// UsableSettings; a number must be a decimal whole number, so that text is not taken for 0). The
// engine is the strong one only when [GAME] says "engine=strong", in any case.
SettingsValues LoadSettings(const CConfig& config);
SettingsValues LoadSettings();

// The values with what makes no sense corrected: a play speed outside 1 to 10, a play time
// outside 0 to 6 and a knock limit outside 0 to 11 become their defaults; with a play-time
// limit set, "always play again" is on.
SettingsValues UsableSettings(SettingsValues values);

// Writes every option to the settings file: numbers as decimal text, booleans as 0 or 1, the
// engine as "standard" or "strong". True when every key was written; a failed key leaves the
// file as it was before that key.
bool SaveSettings(const SettingsValues& values, CConfig& config);
bool SaveSettings(const SettingsValues& values);
