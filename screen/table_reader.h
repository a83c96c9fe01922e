#pragma once

#include <initializer_list>

#include "engine/table_record.h"
#include "screen/geometry.h"

class GameScreen;

// One read of the table: locates the game, tests the screen for everything the record can
// report, in a fixed order, and keeps the table memory up to date.
class TableReader {
 public:
  explicit TableReader(GameScreen& screen) : screen_(screen) {}

  // Returns the new record and makes it the current one. The blank record when the game is not
  // located, and the current one while the user holds the mouse button; both leave the current
  // record and the table memory as they were.
  TableRecord Read(TableRecord& current);

 private:
  void ReadCardTable(TableRecord& record);
  // One search test: the first of the pictures found within the position's target gives 'X'.
  bool Search(TableRecord& record, int position, int tolerance, std::initializer_list<int> pictures,
              int allowance = -1);
  // A search test that narrows the position's target around what it found.
  void SearchAndNarrow(TableRecord& record, int position, int picture, Rect around);
  void CountTest(TableRecord& record, int position, bool holds);

  GameScreen& screen_;
  Point found_;
  int foundPicture_ = 0;
};
