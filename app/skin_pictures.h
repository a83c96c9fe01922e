#pragma once

#include <map>

#include "base/rgb_image.h"

// Every picture of the main window by its program number, drawn by code: the background and the
// panel's pictures (156, 158, 176 to 233) and the button faces (138 to 164). The Windows side
// takes its bitmaps from here, so there is one source of the artwork and no bitmap resources.
const std::map<int, RgbImage>& SkinPictures();

// The picture of that number, or an empty one when there is none.
const RgbImage& SkinPicture(int number);
