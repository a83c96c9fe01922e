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

// Nearest neighbour: each canvas pixel takes the source pixel its centre falls on, so the
// transparency follows the scaled picture exactly and no white fringe is blended in.
void RgbCanvas::DrawStretchedTransparent(const RgbImage& picture, int x, int y, int width,
                                         int height) {
  if (picture.Empty() || width <= 0 || height <= 0)
    return;
  for (int row = 0; row < height; ++row) {
    const int sourceY = (2 * row + 1) * picture.height / (2 * height);
    for (int column = 0; column < width; ++column) {
      const int sourceX = (2 * column + 1) * picture.width / (2 * width);
      const Colour c = picture.At(sourceX, sourceY);
      if (c != kTransparentWhite)
        Put(target_, x + column, y + row, c);
    }
  }
}

void RgbCanvas::DrawCentredText(const std::string& text, const Rect& box) {
  std::istringstream lines(text);
  int top = box.top;
  for (std::string line; std::getline(lines, line); top += kLineHeight) {
    const int left = box.left + (box.right - box.left - SmallTextWidth(line)) / 2;
    DrawSmallText(target_, left, top, line, MakeColour(0, 0, 0));
  }
}
