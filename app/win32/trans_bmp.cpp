#include "app/win32/trans_bmp.h"

#include <array>

HDC ScratchMemoryDc(int slot) {
  static std::array<HDC, kScratchDcSlots> contexts{};
  HDC& context = contexts.at(static_cast<std::size_t>(slot));
  if (context == nullptr)
    context = CreateCompatibleDC(nullptr);
  return context;
}

namespace {

// The scratch slots the mask recipe uses.
enum : int { kPictureSlot, kMaskSlot, kOffscreenSlot };

}  // namespace

CTransBmp::~CTransBmp() {
  Attach(nullptr);
}

CTransBmp& CTransBmp::operator=(CTransBmp&& other) noexcept {
  if (this != &other)
    Attach(other.Detach());
  return *this;
}

void CTransBmp::Attach(HBITMAP bitmap) {
  if (bitmap_ != nullptr && bitmap_ != bitmap)
    DeleteObject(bitmap_);
  if (mask_ != nullptr && bitmap_ != bitmap) {
    DeleteObject(mask_);
    mask_ = nullptr;
  }
  bitmap_ = bitmap;
}

HBITMAP CTransBmp::Detach() {
  const HBITMAP bitmap = bitmap_;
  bitmap_ = nullptr;
  if (mask_ != nullptr)
    DeleteObject(mask_);
  mask_ = nullptr;
  return bitmap;
}

int CTransBmp::Width() const {
  BITMAP size{};
  return bitmap_ != nullptr && GetObjectA(bitmap_, sizeof size, &size) ? size.bmWidth : 0;
}

int CTransBmp::Height() const {
  BITMAP size{};
  return bitmap_ != nullptr && GetObjectA(bitmap_, sizeof size, &size) ? size.bmHeight : 0;
}

// Copying a colour bitmap into a monochrome one turns the source context's background colour
// (white by default) into 1 and every other colour into 0.
HBITMAP CTransBmp::Mask() const {
  if (mask_ != nullptr)
    return mask_;
  const int width = Width(), height = Height();
  mask_ = CreateBitmap(width, height, 1, 1, nullptr);
  const HDC source = ScratchMemoryDc(kPictureSlot);
  const HDC target = ScratchMemoryDc(kMaskSlot);
  const HGDIOBJ oldSource = SelectObject(source, bitmap_);
  const HGDIOBJ oldTarget = SelectObject(target, mask_);
  SetBkColor(source, RGB(255, 255, 255));
  BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
  SelectObject(source, oldSource);
  SelectObject(target, oldTarget);
  return mask_;
}

void CTransBmp::DrawTransparent(HDC dc, int x, int y) const {
  Draw(dc, x, y, Width(), Height(), false);
}

void CTransBmp::DrawTransparentStretched(HDC dc, int x, int y, int width, int height) const {
  Draw(dc, x, y, width, height, true);
}

// The destination area goes through an off-screen copy: bitmap XOR, mask AND, bitmap XOR leaves
// the destination's own pixels where the mask is white and the bitmap's where it is black.
void CTransBmp::Draw(HDC dc, int x, int y, int width, int height, bool stretched) const {
  const int bitmapWidth = Width(), bitmapHeight = Height();
  if (bitmap_ == nullptr || width <= 0 || height <= 0 || bitmapWidth <= 0)
    return;
  const HBITMAP mask = Mask();
  const HDC picture = ScratchMemoryDc(kPictureSlot);
  const HDC maskDc = ScratchMemoryDc(kMaskSlot);
  const HDC offscreen = ScratchMemoryDc(kOffscreenSlot);
  const HBITMAP offscreenBitmap = CreateCompatibleBitmap(dc, width, height);
  const HGDIOBJ oldPicture = SelectObject(picture, bitmap_);
  const HGDIOBJ oldMask = SelectObject(maskDc, mask);
  const HGDIOBJ oldOffscreen = SelectObject(offscreen, offscreenBitmap);

  BitBlt(offscreen, 0, 0, width, height, dc, x, y, SRCCOPY);
  SetBkColor(offscreen, RGB(255, 255, 255));
  SetTextColor(offscreen, RGB(0, 0, 0));
  if (stretched) {
    SetStretchBltMode(offscreen, HALFTONE);
    SetBrushOrgEx(offscreen, 0, 0, nullptr);
    StretchBlt(offscreen, 0, 0, width, height, picture, 0, 0, bitmapWidth, bitmapHeight, SRCINVERT);
    StretchBlt(offscreen, 0, 0, width, height, maskDc, 0, 0, bitmapWidth, bitmapHeight, SRCAND);
    StretchBlt(offscreen, 0, 0, width, height, picture, 0, 0, bitmapWidth, bitmapHeight, SRCINVERT);
  } else {
    BitBlt(offscreen, 0, 0, width, height, picture, 0, 0, SRCINVERT);
    BitBlt(offscreen, 0, 0, width, height, maskDc, 0, 0, SRCAND);
    BitBlt(offscreen, 0, 0, width, height, picture, 0, 0, SRCINVERT);
  }
  BitBlt(dc, x, y, width, height, offscreen, 0, 0, SRCCOPY);

  SelectObject(picture, oldPicture);
  SelectObject(maskDc, oldMask);
  SelectObject(offscreen, oldOffscreen);
  DeleteObject(offscreenBitmap);
}
