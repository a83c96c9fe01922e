#pragma once

#include <array>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "engine/table_record.h"

using ClickTargets = std::array<Rect, kRecordLength>;

// The 31 click rectangles laid out around the game origin at the game's scale; targets 19, 29
// and 30 stay empty.
ClickTargets LayOutTargets(int originX, int originY, GameScale scale = {});

// The engine's click points: the stock pile and the KNOCK button.
inline Point StockPoint(const ClickTargets& targets) {
  return CentreOf(targets[kStockPile]);
}
inline Point KnockPoint(const ClickTargets& targets) {
  return CentreOf(targets[kKnockButton]);
}
