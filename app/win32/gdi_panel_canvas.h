#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "app/panel_canvas.h"
#include "app/win32/trans_bmp.h"

// Bitmaps of the panel's pictures, made once per picture and size. A picture is known by its
// address and a fingerprint of its pixels, so a picture rewritten in place (the table's button
// images) gets a fresh bitmap.
class GdiPictureCache {
 public:
  // The picture at natural size, or scaled to width × height as every panel canvas scales.
  const CTransBmp& BitmapOf(const RgbImage& picture, int width = 0, int height = 0);

 private:
  struct Entry {
    std::uint64_t fingerprint = 0;
    CTransBmp bitmap;
  };
  std::map<std::tuple<const RgbImage*, int, int>, Entry> entries_;
};

// The panel canvas over a device context: copies with BitBlt, transparent pictures through
// CTransBmp's masks, and text in a small bold Arial. Stretched pictures are scaled in
// memory first and drawn at natural size: GDI's halftone stretching would blend the cards' edges
// with white and leave pale fringes, and the panel would no longer match its portable drawing.
class GdiPanelCanvas : public PanelCanvas {
 public:
  GdiPanelCanvas(HDC dc, GdiPictureCache& cache) : dc_(dc), cache_(cache) {}

  void CopyRegion(const RgbImage& picture, int sourceX, int sourceY, int width, int height, int x,
                  int y) override;
  void DrawTransparent(const RgbImage& picture, int x, int y) override;
  void DrawStretchedTransparent(const RgbImage& picture, int x, int y, int width,
                                int height) override;
  void DrawCentredText(const std::string& text, const Rect& box) override;

 private:
  HDC dc_;
  GdiPictureCache& cache_;
};
