#pragma once

#include <string>

#include "base/geometry.h"
#include "base/rgb_image.h"

// What the deck and hint panel draws on: an RGB picture in tests and the laboratory, a device
// context in the Windows window. Pure white is the transparent colour of the panel pictures.
inline constexpr Colour kTransparentWhite = MakeColour(255, 255, 255);

class PanelCanvas {
 public:
  virtual ~PanelCanvas() = default;

  // The width × height region of `picture` at (sourceX, sourceY), copied with its top-left
  // corner at (x, y).
  virtual void CopyRegion(const RgbImage& picture, int sourceX, int sourceY, int width, int height,
                          int x, int y) = 0;
  // The whole picture at its natural size; its white pixels leave the canvas unchanged.
  virtual void DrawTransparent(const RgbImage& picture, int x, int y) = 0;
  // The picture scaled to width × height; a canvas pixel whose source pixel is white is left
  // unchanged.
  virtual void DrawStretchedTransparent(const RgbImage& picture, int x, int y, int width,
                                        int height) = 0;
  // Black text on a transparent background, each line ('\n' between lines) centred between
  // box.left and box.right (exclusive), the first line at box.top and each next one
  // kTextLinePitch rows below. Whatever a canvas's face, a line's capitals and digits stand
  // kTextHeight rows tall from its top, so text laid out once fits on every canvas.
  virtual void DrawCentredText(const std::string& text, const Rect& box) = 0;

  static constexpr int kTextLinePitch = 9;
  static constexpr int kTextHeight = 7;
};
