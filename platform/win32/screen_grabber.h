#pragma once

#include <windows.h>

#include <cstdint>

#include "base/geometry.h"
#include "base/rgb_image.h"

// Copies screen rectangles into pictures. The play cycle grabs the game window twice a second
// or more, always the same size: the bitmap and its device context are kept from one grab to
// the next, and the picture's storage is reused, so a grab costs the copy and nothing else. The
// copy goes in bands of rows of a few hundred kilobytes through one small bitmap: the system
// makes a buffer of each copy's size on its way from the screen, and one of a whole window's
// megabytes is made afresh, page by page, every time (a 850 × 981 window at two grabs a second:
// 5.5 % of a core in one copy, 0.4 % in bands, measured under Wine).
class ScreenGrabber {
 public:
  ScreenGrabber() = default;
  ~ScreenGrabber();
  ScreenGrabber(const ScreenGrabber&) = delete;
  ScreenGrabber& operator=(const ScreenGrabber&) = delete;

  // The pixels of a screen rectangle, inclusive on all sides; false, with an empty picture,
  // when they cannot be had.
  bool Grab(const Rect& screenRect, RgbImage& image);

 private:
  bool Prepare(HDC screen, int width);
  // A band of the screen, inclusive on all sides, into the picture's pixels through the band's
  // bitmap; only its part within `visible` is copied, the rest is black.
  bool CopyBand(HDC screen, const Rect& band, const Rect& visible, Colour* into);
  void Release();

  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int rows_ = 0;  // of a band
};
