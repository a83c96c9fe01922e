#include "desktop/window_capture.h"

bool CaptureWindowArea(Platform& platform, WindowHandle window, ScreenCapture& capture) {
  Rect outer;
  if (platform.WindowRect(window, outer) && platform.GrabScreen(outer, capture.image))
    return true;
  capture.image = RgbImage();
  return false;
}
