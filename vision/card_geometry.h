#pragma once

#include "base/geometry.h"

// Where the game draws the cards, relative to the game origin (X, Y). Corner rectangles are
// inclusive; a card point is the centre of the card's rank corner.
inline constexpr int kHandSlots = 11;
inline constexpr int kHandSlotPitch = 40;

inline Rect HandRankCorner(int originX, int originY, int slot) {
  const int left = originX + 154 + kHandSlotPitch * slot;
  return {left, originY + 337, left + 23, originY + 359};
}
inline Rect HandSuitCorner(int originX, int originY, int slot) {
  const int left = originX + 154 + kHandSlotPitch * slot;
  return {left, originY + 360, left + 23, originY + 382};
}
inline Rect PileRankCorner(int originX, int originY) {
  return {originX + 443, originY + 192, originX + 465, originY + 216};
}
inline Rect PileSuitCorner(int originX, int originY) {
  return {originX + 443, originY + 216, originX + 465, originY + 240};
}

inline Point HandCardPoint(int originX, int originY, int slot) {
  return CentreOf(HandRankCorner(originX, originY, slot));
}
inline Point PileCardPoint(int originX, int originY) {
  return CentreOf(PileRankCorner(originX, originY));
}
