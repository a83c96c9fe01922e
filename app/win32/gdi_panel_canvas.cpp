#include "app/win32/gdi_panel_canvas.h"

#include "app/rgb_canvas.h"
#include "app/win32/skin_bitmaps.h"

namespace {

std::uint64_t Fingerprint(const RgbImage& picture) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  const auto mix = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  mix(static_cast<std::uint64_t>(picture.width));
  mix(static_cast<std::uint64_t>(picture.height));
  for (const Colour c : picture.pixels)
    mix(c);
  return hash;
}

}  // namespace

const CTransBmp& GdiPictureCache::BitmapOf(const RgbImage& picture, int width, int height) {
  const bool natural =
      width <= 0 || height <= 0 || (width == picture.width && height == picture.height);
  Entry& entry = entries_[{&picture, natural ? 0 : width, natural ? 0 : height}];
  const std::uint64_t fingerprint = Fingerprint(picture);
  if (entry.bitmap.Handle() == nullptr || entry.fingerprint != fingerprint) {
    entry.bitmap.Attach(
        CreateBitmapOfPicture(natural ? picture : ScaledNearest(picture, width, height)));
    entry.fingerprint = fingerprint;
  }
  return entry.bitmap;
}

void GdiPanelCanvas::CopyRegion(const RgbImage& picture, int sourceX, int sourceY, int width,
                                int height, int x, int y) {
  const CTransBmp& bitmap = cache_.BitmapOf(picture);
  if (bitmap.Handle() == nullptr)
    return;
  const HDC memory = ScratchMemoryDc(kScratchDcSlots - 1);
  const HGDIOBJ old = SelectObject(memory, bitmap.Handle());
  BitBlt(dc_, x, y, width, height, memory, sourceX, sourceY, SRCCOPY);
  SelectObject(memory, old);
}

void GdiPanelCanvas::DrawTransparent(const RgbImage& picture, int x, int y) {
  cache_.BitmapOf(picture).DrawTransparent(dc_, x, y);
}

void GdiPanelCanvas::DrawStretchedTransparent(const RgbImage& picture, int x, int y, int width,
                                              int height) {
  if (width > 0 && height > 0)
    cache_.BitmapOf(picture, width, height).DrawTransparent(dc_, x, y);
}

void GdiPanelCanvas::DrawCentredText(const std::string& text, const Rect& box) {
  RECT r{box.left, box.top, box.right, box.bottom};
  // A small face: the context's default font is too tall for the deadwood's card.
  const HFONT font =
      CreateFontA(-10, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
  const HGDIOBJ oldFont = SelectObject(dc_, font);
  const int oldMode = SetBkMode(dc_, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc_, RGB(0, 0, 0));
  DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &r, DT_CENTER | DT_NOPREFIX);
  SetTextColor(dc_, oldColour);
  SetBkMode(dc_, oldMode);
  SelectObject(dc_, oldFont);
  DeleteObject(font);
}
