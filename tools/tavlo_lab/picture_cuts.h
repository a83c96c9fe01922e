#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"

// Where each of the program's pictures is cut from the game's screens: a screen by name, and a
// rectangle (inclusive) relative to that screen's origin, the point the program reads it from.
struct PictureCut {
  int number = 0;
  std::string screen;
  Rect rect;
};

// Every picture, in the order of the screens.
const std::vector<PictureCut>& PictureCuts();
// The screens' names, each once, in that order.
std::vector<std::string> CutScreens();

// A frame of the reference table drawn to cut pictures from: which pictures it shows as the
// program needs them, and where its screen's origin lies.
struct ReferenceFrame {
  RgbImage page;
  Point origin;
  std::vector<int> pictures;
};

std::vector<ReferenceFrame> ReferenceFrames();
