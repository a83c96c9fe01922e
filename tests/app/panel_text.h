#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/panel_canvas.h"
#include "app/panel_pictures.h"
#include "base/geometry.h"
#include "base/rgb_image.h"

// Passes every drawing on but the text: a panel painted through it is the panel without its
// words.
class TextlessCanvas : public PanelCanvas {
 public:
  explicit TextlessCanvas(PanelCanvas& canvas) : canvas_(canvas) {}
  void CopyRegion(const RgbImage& picture, int sourceX, int sourceY, int width, int height, int x,
                  int y) override {
    canvas_.CopyRegion(picture, sourceX, sourceY, width, height, x, y);
  }
  void DrawTransparent(const RgbImage& picture, int x, int y) override {
    canvas_.DrawTransparent(picture, x, y);
  }
  void DrawStretchedTransparent(const RgbImage& picture, int x, int y, int width,
                                int height) override {
    canvas_.DrawStretchedTransparent(picture, x, y, width, height);
  }
  void DrawCentredText(const std::string&, const Rect&) override {}

 private:
  PanelCanvas& canvas_;
};

// The lines of text on a painted panel, as runs of rows in which it differs from the same panel
// painted without text, each run's box inclusive.
inline std::vector<Rect> TextLines(const RgbImage& painted, const RgbImage& textless) {
  std::vector<Rect> lines;
  bool inLine = false;
  for (int y = 0; y < painted.height; ++y) {
    int left = painted.width, right = -1;
    for (int x = 0; x < painted.width; ++x)
      if (painted.At(x, y) != textless.At(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    if (right < 0) {
      inLine = false;
      continue;
    }
    if (!inLine)
      lines.push_back({left, y, right, y});
    Rect& line = lines.back();
    line = {std::min(line.left, left), line.top, std::max(line.right, right), y};
    inLine = true;
  }
  return lines;
}

// "dw" and the number, each whole inside the chip's frame and centred across it to a pixel, the
// two centred down it.
inline void ExpectCentredInTheChip(const std::vector<Rect>& lines) {
  const Rect inside{kDeadwoodChip.left + 1, kDeadwoodChip.top + 1, kDeadwoodChip.right - 1,
                    kDeadwoodChip.bottom - 1};
  ASSERT_EQ(lines.size(), 2u);
  for (const Rect& line : lines) {
    EXPECT_GE(line.left, inside.left);
    EXPECT_LE(line.right, inside.right);
    EXPECT_GE(line.top, inside.top);
    EXPECT_LE(line.bottom, inside.bottom);
    EXPECT_LE(std::abs((line.left - inside.left) - (inside.right - line.right)), 1)
        << "columns " << line.left << " to " << line.right;
  }
  EXPECT_LE(std::abs((lines[0].top - inside.top) - (inside.bottom - lines[1].bottom)), 1)
      << "rows " << lines[0].top << " to " << lines[1].bottom;
}
