#pragma once

#include <cstdint>
#include <vector>

// A 24-bit picture, rows from the top. Colours cross the boundary as COLORREF values:
// red in the low byte, then green, then blue.
using Colour = std::uint32_t;

inline constexpr Colour MakeColour(int red, int green, int blue) {
  return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
         static_cast<Colour>(blue & 0xFF) << 16;
}

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;  // width * height, row by row

  RgbImage() = default;
  RgbImage(int w, int h, Colour fill = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  bool Empty() const { return pixels.empty(); }
  Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
