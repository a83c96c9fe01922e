#pragma once

#include "base/geometry.h"

// Where the card table draws its things, relative to the game origin (the rosette's centre).
// The program reads them at fixed offsets from the origin, so these follow its geometry: the
// card corners fall on the hand slots and the pile corners, the buttons in their targets.
namespace table_layout {

// Slot k's card has its top-left corner at kHandCard + (40 k, 0).
inline constexpr Point kHandCard{150, 331};
inline constexpr Point kPileCard{438, 187};
inline constexpr Point kStockCard{331, 197};
inline constexpr Point kOpponentCard{250, 8};
inline constexpr int kOpponentPitch = 26;
inline constexpr Point kNewDeal{164, 50};
inline constexpr Point kTitle{22, -4};

inline constexpr Rect kPassButton{327, 226, 397, 255};
inline constexpr Rect kKnockButton{606, 493, 678, 521};
inline constexpr Rect kKnockBox{665, 534, 682, 549};
// The rack hides the lower part of the hand; its lip carries the strip.
inline constexpr Rect kRack{132, 383, 636, 430};
inline constexpr Rect kCloth{-20, -20, 690, 553};

}  // namespace table_layout

inline Point Offset(Point p, Point origin) {
  return {p.x + origin.x, p.y + origin.y};
}
inline Rect Offset(const Rect& r, Point origin) {
  return {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
}
