#pragma once

#include <random>

#include "base/rgb_image.h"

// Small synthetic pictures for the pixel tests.
inline RgbImage Noise(int width, int height, unsigned seed, int colours = 256) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> channel(0, colours - 1);
  RgbImage image(width, height);
  for (Colour& pixel : image.pixels)
    pixel = MakeColour(channel(generator) * 255 / std::max(1, colours - 1),
                       channel(generator) * 255 / std::max(1, colours - 1),
                       channel(generator) * 255 / std::max(1, colours - 1));
  return image;
}

inline void Paste(RgbImage& image, const RgbImage& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (left + x >= 0 && left + x < image.width && top + y >= 0 && top + y < image.height)
        image.At(left + x, top + y) = picture.At(x, y);
}
