#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"

// Drawing on the reference table's frames. Everything is integer arithmetic so that a frame is
// the same bytes on every platform and compiler: the program's pictures are captured from
// these frames and compared byte for byte.

// How much of a pixel a shape covers, in sixteenths (4 × 4 samples per pixel).
inline constexpr int kFullCover = 16;

struct CoverageMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cover;  // width * height, 0 to kFullCover

  CoverageMask() = default;
  CoverageMask(int w, int h) : width(w), height(h), cover(static_cast<std::size_t>(w) * h, 0) {}
  int At(int x, int y) const { return cover[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t& At(int x, int y) { return cover[static_cast<std::size_t>(y) * width + x]; }
};

int RedOf(Colour c);
int GreenOf(Colour c);
int BlueOf(Colour c);
int Clamp255(int value);

// `over` laid on `under` with weight/256 of `over`.
Colour Mix(Colour under, Colour over, int weight256);
// Each channel times factor/256, or plus `amount` (both clamped).
Colour Scaled(Colour c, int factor256);
Colour Brightened(Colour c, int amount);

bool Inside(const RgbImage& image, int x, int y);
void Put(RgbImage& image, int x, int y, Colour c);
// Blends `c` into one pixel with weight/256; pixels outside the image are left alone.
void Blend(RgbImage& image, int x, int y, Colour c, int weight256);

// Rectangles here are inclusive, as the readers use them.
void FillRect(RgbImage& image, const Rect& r, Colour c);
void FillVerticalGradient(RgbImage& image, const Rect& r, Colour top, Colour bottom);
void FrameRect(RgbImage& image, const Rect& r, Colour c);

// Paints a mask's coverage in a colour, its top-left corner at (left, top).
void PaintMask(RgbImage& image, const CoverageMask& mask, int left, int top, Colour c);
// The mask without its empty border rows and columns.
CoverageMask Trimmed(const CoverageMask& mask);
CoverageMask Rotated180(const CoverageMask& mask);

// The square root, rounded down, of a non-negative number.
int IntSqrt(std::int64_t value);
