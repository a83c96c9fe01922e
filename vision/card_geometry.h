#pragma once

#include "base/game_scale.h"
#include "base/geometry.h"

// Where the game draws the cards, relative to the game origin (X, Y), in page pixels that the
// scale turns into screen pixels. Corner rectangles are inclusive; a card point is the centre of
// the card's rank corner.
inline constexpr int kHandSlots = 11;
inline constexpr int kHandSlotPitch = 40;

inline Rect HandRankCorner(int originX, int originY, int slot, GameScale scale = {}) {
  const int left = 154 + kHandSlotPitch * slot;
  return scale.Around({originX, originY}, {left, 337, left + 23, 359});
}
inline Rect HandSuitCorner(int originX, int originY, int slot, GameScale scale = {}) {
  const int left = 154 + kHandSlotPitch * slot;
  return scale.Around({originX, originY}, {left, 360, left + 23, 382});
}
inline Rect PileRankCorner(int originX, int originY, GameScale scale = {}) {
  return scale.Around({originX, originY}, {443, 192, 465, 216});
}
inline Rect PileSuitCorner(int originX, int originY, GameScale scale = {}) {
  return scale.Around({originX, originY}, {443, 216, 465, 240});
}

// The box that shows the knock limit's digits.
inline Rect KnockLimitBox(int originX, int originY, GameScale scale = {}) {
  return scale.Around({originX, originY}, {665, 534, 682, 549});
}

inline Point HandCardPoint(int originX, int originY, int slot, GameScale scale = {}) {
  return CentreOf(HandRankCorner(originX, originY, slot, scale));
}
inline Point PileCardPoint(int originX, int originY, GameScale scale = {}) {
  return CentreOf(PileRankCorner(originX, originY, scale));
}
