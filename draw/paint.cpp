#include "draw/paint.h"

#include <algorithm>

int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
int Clamp255(int value) {
  return std::clamp(value, 0, 255);
}

Colour Mix(Colour under, Colour over, int weight256) {
  const auto channel = [weight256](int a, int b) { return a + ((b - a) * weight256) / 256; };
  return MakeColour(channel(RedOf(under), RedOf(over)), channel(GreenOf(under), GreenOf(over)),
                    channel(BlueOf(under), BlueOf(over)));
}

Colour Scaled(Colour c, int factor256) {
  return MakeColour(Clamp255(RedOf(c) * factor256 / 256), Clamp255(GreenOf(c) * factor256 / 256),
                    Clamp255(BlueOf(c) * factor256 / 256));
}

Colour Brightened(Colour c, int amount) {
  return MakeColour(Clamp255(RedOf(c) + amount), Clamp255(GreenOf(c) + amount),
                    Clamp255(BlueOf(c) + amount));
}

bool Inside(const RgbImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

void Put(RgbImage& image, int x, int y, Colour c) {
  if (Inside(image, x, y))
    image.At(x, y) = c;
}

void Blend(RgbImage& image, int x, int y, Colour c, int weight256) {
  if (weight256 <= 0 || !Inside(image, x, y))
    return;
  image.At(x, y) = weight256 >= 256 ? c : Mix(image.At(x, y), c, weight256);
}

void FillRect(RgbImage& image, const Rect& r, Colour c) {
  for (int y = std::max(0, r.top); y <= std::min(image.height - 1, r.bottom); ++y)
    for (int x = std::max(0, r.left); x <= std::min(image.width - 1, r.right); ++x)
      image.At(x, y) = c;
}

void FillVerticalGradient(RgbImage& image, const Rect& r, Colour top, Colour bottom) {
  const int rows = std::max(1, r.bottom - r.top);
  for (int y = r.top; y <= r.bottom; ++y)
    FillRect(image, {r.left, y, r.right, y}, Mix(top, bottom, (y - r.top) * 256 / rows));
}

void FrameRect(RgbImage& image, const Rect& r, Colour c) {
  FillRect(image, {r.left, r.top, r.right, r.top}, c);
  FillRect(image, {r.left, r.bottom, r.right, r.bottom}, c);
  FillRect(image, {r.left, r.top, r.left, r.bottom}, c);
  FillRect(image, {r.right, r.top, r.right, r.bottom}, c);
}

void PaintMask(RgbImage& image, const CoverageMask& mask, int left, int top, Colour c) {
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      Blend(image, left + x, top + y, c, mask.At(x, y) * 256 / kFullCover);
}

CoverageMask Trimmed(const CoverageMask& mask) {
  int left = mask.width, right = -1, top = mask.height, bottom = -1;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.At(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0)
    return {};
  CoverageMask trimmed(right - left + 1, bottom - top + 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      trimmed.At(x - left, y - top) = mask.At(x, y);
  return trimmed;
}

CoverageMask Rotated180(const CoverageMask& mask) {
  CoverageMask turned(mask.width, mask.height);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      turned.At(mask.width - 1 - x, mask.height - 1 - y) = mask.At(x, y);
  return turned;
}

int IntSqrt(std::int64_t value) {
  if (value <= 0)
    return 0;
  std::int64_t root = 0;
  std::int64_t bit = std::int64_t{1} << 62;
  while (bit > value)
    bit >>= 2;
  while (bit) {
    if (value >= root + bit) {
      value -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<int>(root);
}
