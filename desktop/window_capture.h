#pragma once

#include "base/window_handle.h"
#include "platform/platform.h"
#include "vision/screen_capture.h"

// Captures the window's screen rectangle into the shared capture, taken as inclusive: one column
// and one row more than the window, with the window's top-left corner at pixel (0, 0). A failed
// capture leaves the capture empty, so nothing of an old one is read as this one.
bool CaptureWindowArea(Platform& platform, WindowHandle window, ScreenCapture& capture);
