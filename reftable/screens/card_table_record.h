#pragma once

#include "engine/table_record.h"
#include "reftable/screens/card_table_screen.h"

// What the program's reader should make of a drawn card table: the positions the view shows.
// PASS hides the stock below it.
inline TableRecord RecordShownBy(const CardTableView& view) {
  TableRecord record = BlankRecord();
  const auto mark = [&record](int position, bool shown) {
    if (shown)
      record[position] = 'X';
  };
  mark(kPassButton, view.passButton);
  mark(kKnockButton, view.knockButton);
  mark(kStockPile, view.stock && !view.passButton);
  mark(kBrightStrip, view.turnStrip);
  mark(kNewDeal, view.newDeal);
  mark(kEmptyDiscardPile, !view.pileTop);
  mark(kKnockLimitZero, view.knockLimit == 0);
  return record;
}
