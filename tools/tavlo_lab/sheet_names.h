#pragma once

#include <map>
#include <string>

// The names file a user would write for a learning's sheet, made from what the screenshots are
// known to show: every shape named after the card or limit it was first seen on, and every
// screenshot's state given. For measuring a learning without a person.
struct ShownOnScreenshot {
  std::string hand;  // "AS 2S ...", empty for a screen without cards
  std::string pile;  // a card, or empty
  int knockLimit = -1;
  std::string state;  // "quiet-table"
};
std::string NamesFromTruth(const std::string& sheetText,
                           const std::map<std::string, ShownOnScreenshot>& shown);
