#pragma once

#include "base/rgb_image.h"

// The last capture of the game window's area, in window coordinates, and the colour tolerance
// the template searches use. One instance belongs to the application; a table read works on
// the one capture taken at its start.
struct ScreenCapture {
  RgbImage image;
  int matchTolerance = 0;
};
