#include "app/rgb_canvas.h"

#include <sstream>

#include "draw/paint.h"
#include "draw/pixel_font.h"

void RgbCanvas::CopyRegion(const RgbImage& picture, int sourceX, int sourceY, int width, int height,
                           int x, int y) {
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (Inside(picture, sourceX + column, sourceY + row))
        Put(target_, x + column, y + row, picture.At(sourceX + column, sourceY + row));
}

void RgbCanvas::DrawTransparent(const RgbImage& picture, int x, int y) {
  DrawStretchedTransparent(picture, x, y, picture.width, picture.height);
}

int NearestSource(int target, int sourceLength, int targetLength) {
  return (2 * target + 1) * sourceLength / (2 * targetLength);
}

RgbImage ScaledNearest(const RgbImage& picture, int width, int height) {
  if (picture.Empty() || width <= 0 || height <= 0)
    return {};
  RgbImage scaled(width, height);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      scaled.At(column, row) = picture.At(NearestSource(column, picture.width, width),
                                          NearestSource(row, picture.height, height));
  return scaled;
}

void RgbCanvas::DrawStretchedTransparent(const RgbImage& picture, int x, int y, int width,
                                         int height) {
  if (picture.Empty() || width <= 0 || height <= 0)
    return;
  for (int row = 0; row < height; ++row) {
    const int sourceY = NearestSource(row, picture.height, height);
    for (int column = 0; column < width; ++column) {
      const Colour c = picture.At(NearestSource(column, picture.width, width), sourceY);
      if (c != kTransparentWhite)
        Put(target_, x + column, y + row, c);
    }
  }
}

void RgbCanvas::DrawCentredText(const std::string& text, const Rect& box) {
  static_assert(kTextHeight == kSmallTextHeight);
  std::istringstream lines(text);
  int top = box.top;
  for (std::string line; std::getline(lines, line); top += kTextLinePitch) {
    const int left = box.left + (box.right - box.left - SmallTextWidth(line)) / 2;
    DrawSmallText(target_, left, top, line, MakeColour(0, 0, 0));
  }
}
