#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"

// A frame of the reference table drawn to cut pictures from: which pictures it shows as the
// program needs them, and where its screen's origin lies.
struct ReferenceFrame {
  RgbImage page;
  Point origin;
  std::vector<int> pictures;
};

std::vector<ReferenceFrame> ReferenceFrames();
