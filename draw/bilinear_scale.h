#pragma once

#include "base/rgb_image.h"

// A picture enlarged or shrunk to width × height by bilinear filtering, the way a browser draws
// a canvas at a scale it was not drawn for: each new pixel's centre is placed on the old picture
// and mixes the four old pixels around it, the edges held at the border. In integer arithmetic,
// so the result is the same bytes on every build. An empty picture or size gives an empty one.
RgbImage ScaleBilinear(const RgbImage& picture, int width, int height);
