#pragma once

#include "settings/settings_values.h"

class CConfig;

// Reads every option from the settings file, each missing or unreadable one as its default, and
// corrects the values that make no sense: a play speed outside 1 to 10 becomes 2, and with a
// play-time limit set, "always play again" is on.
SettingsValues LoadSettings(const CConfig& config);
SettingsValues LoadSettings();

// Writes every option to the settings file: numbers as decimal text, booleans as 0 or 1. True
// when every key was written; a failed key leaves the file as it was before that key.
bool SaveSettings(const SettingsValues& values, CConfig& config);
bool SaveSettings(const SettingsValues& values);
