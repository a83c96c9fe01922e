#pragma once

#include <optional>

#include "base/geometry.h"

// The main window on a high-density screen. `dotsPerInchSum` is the screen's horizontal plus
// vertical dots per inch; below 194 (96 + 96 is 192) the window keeps the dialog's own sizes.
// Above, the panel takes a fixed larger place and the window's outer size grows from the
// background picture's 227 × 328 by fixed factors, so the skin is stretched no further than the
// system scales the dialog.
struct HighDensityLayout {
  Rect panel;  // in client pixels, right and bottom exclusive
  int windowWidth = 0;
  int windowHeight = 0;
};

std::optional<HighDensityLayout> HighDensityLayoutFor(int dotsPerInchSum);
