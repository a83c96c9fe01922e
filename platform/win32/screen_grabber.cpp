#include "platform/win32/screen_grabber.h"

#include <algorithm>

ScreenGrabber::~ScreenGrabber() {
  Release();
}

void ScreenGrabber::Release() {
  if (memory_ != nullptr) {
    SelectObject(memory_, previous_);
    DeleteDC(memory_);
  }
  if (bitmap_ != nullptr)
    DeleteObject(bitmap_);
  memory_ = nullptr;
  bitmap_ = nullptr;
  previous_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

bool ScreenGrabber::Prepare(HDC screen, int width, int height) {
  if (memory_ != nullptr && width == width_ && height == height_)
    return true;
  Release();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  memory_ = CreateCompatibleDC(screen);
  if (bitmap_ == nullptr || memory_ == nullptr || bits == nullptr) {
    Release();
    return false;
  }
  previous_ = SelectObject(memory_, bitmap_);
  bits_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
  return true;
}

bool ScreenGrabber::Grab(const Rect& screenRect, RgbImage& image) {
  const int width = screenRect.right - screenRect.left + 1;
  const int height = screenRect.bottom - screenRect.top + 1;
  if (width <= 0 || height <= 0)
    return false;
  const HWND desktop = GetDesktopWindow();
  const HDC screen = GetWindowDC(desktop);
  if (screen == nullptr)
    return false;
  bool grabbed = Prepare(screen, width, height);
  if (grabbed) {
    // Whatever lies off the screen reads black, as it did in a bitmap made for the grab.
    std::fill(bits_, bits_ + static_cast<std::size_t>(width) * height, 0u);
    grabbed = BitBlt(memory_, 0, 0, width, height, screen, screenRect.left, screenRect.top,
                     SRCCOPY | CAPTUREBLT);
  }
  ReleaseDC(desktop, screen);
  if (!grabbed)
    return false;
  GdiFlush();
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint32_t bgr = bits_[i];  // blue in the low byte
    image.pixels[i] = MakeColour((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
  }
  return true;
}
