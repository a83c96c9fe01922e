#pragma once

#include "app/panel_canvas.h"

// The picture scaled to width × height the way the panel scales its pictures: each pixel takes
// the source pixel its centre falls on, so white stays exactly white and no fringe is blended in.
// Every canvas scales this way, so all of them draw the same pixels.
RgbImage ScaledNearest(const RgbImage& picture, int width, int height);
int NearestSource(int target, int sourceLength, int targetLength);

// The panel canvas over a picture in memory, clipped to it. Text is the small pixel font of
// draw/pixel_font.h: enough for the panel's "dw" and its numbers.
class RgbCanvas : public PanelCanvas {
 public:
  explicit RgbCanvas(RgbImage& target) : target_(target) {}

  void CopyRegion(const RgbImage& picture, int sourceX, int sourceY, int width, int height, int x,
                  int y) override;
  void DrawTransparent(const RgbImage& picture, int x, int y) override;
  void DrawStretchedTransparent(const RgbImage& picture, int x, int y, int width,
                                int height) override;
  void DrawCentredText(const std::string& text, const Rect& box) override;

 private:
  RgbImage& target_;
};
