#include "platform/win32/screen_grabber.h"

#include <algorithm>

namespace {

// The pixels one copy from the screen takes at most: 64 rows of a window 1,024 pixels wide.
constexpr int kBandPixels = 65'536;

}  // namespace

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
  width_ = rows_ = 0;
}

bool ScreenGrabber::Prepare(HDC screen, int width) {
  if (memory_ != nullptr && width == width_)
    return true;
  Release();
  const int rows = std::max(1, kBandPixels / width);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -rows;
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
  rows_ = rows;
  return true;
}

bool ScreenGrabber::CopyBand(HDC screen, const Rect& band, const Rect& visible, Colour* into) {
  const int rows = band.bottom - band.top + 1;
  const std::size_t count = static_cast<std::size_t>(width_) * rows;
  // Whatever lies off the screen reads black, as it does in a bitmap made for the grab.
  std::fill(bits_, bits_ + count, 0u);
  const int left = std::max(band.left, visible.left), right = std::min(band.right, visible.right);
  const int top = std::max(band.top, visible.top), bottom = std::min(band.bottom, visible.bottom);
  if (left <= right && top <= bottom &&
      !BitBlt(memory_, left - band.left, top - band.top, right - left + 1, bottom - top + 1, screen,
              left, top, SRCCOPY | CAPTUREBLT))
    return false;
  GdiFlush();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t bgr = bits_[i];  // blue in the low byte
    into[i] = MakeColour((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
  }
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
  bool grabbed = Prepare(screen, width);
  if (grabbed) {
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    // Only the part on the screen is copied: a copy from beyond its edges gives nothing at all
    // on some systems.
    const int screenLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int screenTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const Rect visible{screenLeft, screenTop, screenLeft + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1,
                       screenTop + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1};
    for (int top = 0; grabbed && top < height; top += rows_) {
      const Rect band{screenRect.left, screenRect.top + top, screenRect.right,
                      screenRect.top + std::min(top + rows_, height) - 1};
      grabbed = CopyBand(screen, band, visible, &image.At(0, top));
    }
  }
  ReleaseDC(desktop, screen);
  if (!grabbed)
    image = RgbImage();
  return grabbed;
}
