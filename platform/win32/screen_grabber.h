#pragma once

#include <windows.h>

#include <cstdint>

#include "base/geometry.h"
#include "base/rgb_image.h"

// Copies screen rectangles into pictures. The play cycle grabs the game window twice a second
// or more, always the same size: the bitmap and its device context are kept from one grab to
// the next, and the picture's storage is reused, so a grab costs the copy and nothing else
// (making and freeing megabytes of memory every tick costs more than the copy itself).
class ScreenGrabber {
 public:
  ScreenGrabber() = default;
  ~ScreenGrabber();
  ScreenGrabber(const ScreenGrabber&) = delete;
  ScreenGrabber& operator=(const ScreenGrabber&) = delete;

  // The pixels of a screen rectangle, inclusive on all sides; false, with the picture
  // untouched, when they cannot be had.
  bool Grab(const Rect& screenRect, RgbImage& image);

 private:
  bool Prepare(HDC screen, int width, int height);
  void Release();

  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};
