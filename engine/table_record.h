#pragma once

#include <initializer_list>
#include <string>

// The table state record: 31 characters, 'X' where the thing of that position is on screen,
// '.' where it is not. Position k, action index k and click target k name the same thing.
using TableRecord = std::string;

inline constexpr int kRecordLength = 31;

enum RecordPosition : int {
  kContinueButton = 1,
  kResultOkButton = 2,
  kPlayRobotButton = 4,
  kContinueGameButton = 5,
  kMissingPlayerRobot1 = 7,
  kMissingPlayerRobot2 = 8,
  kMissingPlayerWait = 9,
  kTimeExtensionNo = 10,
  kTimeExtensionYes = 11,
  kPlayAgainTicks = 12,
  kJoiningPlayerDeny = 13,
  kJoiningPlayerAllow = 14,
  kResultOkButton2 = 15,
  kPlayAgainButton = 17,
  kPassButton = 18,
  kWon = 20,
  kKnockButton = 21,
  kStockPile = 22,
  kBrightStrip = 23,
  kNewDeal = 24,
  kEmptyDiscardPile = 26,
  kKnockLimitZero = 27,
  kSearchedMove = 30,  // an action index only: the engine's result points
};

// Positions 0 to 17 are buttons answered at once by the engine and clicked by the executor.
inline constexpr int kLastButtonPosition = 17;

inline TableRecord BlankRecord() {
  return TableRecord(kRecordLength, '.');
}

// A record with 'X' at the given positions.
inline TableRecord MakeRecord(std::initializer_list<int> positions) {
  TableRecord record = BlankRecord();
  for (int position : positions)
    if (position >= 0 && position < kRecordLength)
      record[position] = 'X';
  return record;
}

inline bool IsSet(const TableRecord& record, int position) {
  return position >= 0 && position < static_cast<int>(record.size()) && record[position] == 'X';
}
