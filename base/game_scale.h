#pragma once

#include <cstdint>

#include "base/geometry.h"

// The scale at which the browser draws the game's page: the DPI of the window's monitor over 96,
// the DPI of a display at 100 %. Every geometry number of the game is a length on the page at
// 100 %; on the screen it is that length times the scale. At 96 DPI every number is itself.
struct GameScale {
  static constexpr int kNaturalDpi = 96;
  int dpi = kNaturalDpi;

  bool IsNatural() const { return dpi == kNaturalDpi; }
  // A page length or an offset on the screen, to the nearest pixel (halves away from zero).
  int Length(int pageLength) const {
    const std::int64_t twice = std::int64_t{2} * pageLength * dpi;
    const std::int64_t rounded = (twice < 0 ? -twice : twice) + kNaturalDpi;
    const int magnitude = static_cast<int>(rounded / (2 * kNaturalDpi));
    return twice < 0 ? -magnitude : magnitude;
  }
  // A count of pixels in an area of the page: the area grows with the square of the scale.
  int Area(int pagePixels) const {
    const std::int64_t scaled = std::int64_t{pagePixels} * dpi * dpi;
    constexpr std::int64_t kNatural = std::int64_t{kNaturalDpi} * kNaturalDpi;
    return static_cast<int>((scaled + kNatural / 2) / kNatural);
  }
  // A rectangle given by its offsets from a point on the screen: the pixels [left, right] of the
  // page cover [left, right + 1) of it, and so on the screen.
  Rect Around(Point at, const Rect& offsets) const {
    return {at.x + Length(offsets.left), at.y + Length(offsets.top),
            at.x + Length(offsets.right + 1) - 1, at.y + Length(offsets.bottom + 1) - 1};
  }
  // The page pixel that holds the centre of a screen pixel.
  int PagePixel(int screen) const {
    const std::int64_t centre = (std::int64_t{2} * screen + 1) * kNaturalDpi;
    const std::int64_t span = std::int64_t{2} * dpi;
    return static_cast<int>(centre >= 0 ? centre / span : -((-centre + span - 1) / span));
  }
  friend bool operator==(const GameScale&, const GameScale&) = default;
};
