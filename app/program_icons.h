#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/rgb_image.h"

// The program's icons, drawn by code: its own icon (window, task bar, tray) and the options
// dialog's play and folder buttons. Icons need see-through edges, so each pixel carries an
// opacity beside its colour.
struct IconImage {
  RgbImage colour;
  std::vector<std::uint8_t> alpha;  // width * height, 0 transparent to 255 opaque

  IconImage() = default;
  IconImage(int width, int height)
      : colour(width, height), alpha(static_cast<std::size_t>(width) * height, 0) {}
  int Width() const { return colour.width; }
  int Height() const { return colour.height; }
  std::uint8_t Alpha(int x, int y) const {
    return alpha[static_cast<std::size_t>(y) * colour.width + x];
  }
};

// The sizes of one icon, largest first; empty for a number that is not an icon.
std::vector<IconImage> DrawProgramIcon(int number);
inline constexpr int kProgramIconNumbers[] = {128, 133, 134};

// The icon laid over a plain colour, for a picture file a person looks at.
RgbImage OverColour(const IconImage& icon, Colour under);

// An icon file (.ico) holding the given sizes as 32-bit pictures with their masks.
std::string IcoFileBytes(const std::vector<IconImage>& sizes);
