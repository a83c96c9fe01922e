#include "app/win32/gdi_panel_canvas.h"

#include <sstream>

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

// How far the selected font's capitals reach above the baseline: the outline of an H where the
// face has outlines, its ascent less the leading above capitals where it has none.
int CapitalHeight(HDC dc) {
  GLYPHMETRICS glyph{};
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  if (GetGlyphOutlineA(dc, 'H', GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR)
    return glyph.gmptGlyphOrigin.y;
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  return metrics.tmAscent - metrics.tmInternalLeading;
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
  // A small bold face whose capitals are the canvas's text height: the context's default font is
  // too tall for the deadwood's chip.
  const HFONT font =
      CreateFontA(-10, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
  const HGDIOBJ oldFont = SelectObject(dc_, font);
  const int oldMode = SetBkMode(dc_, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc_, RGB(0, 0, 0));
  const UINT oldAlign = SetTextAlign(dc_, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  // Each line stands on a baseline its capitals' height below the line's top, wherever the
  // face's own ascent and leading would put it.
  const int capitals = CapitalHeight(dc_);
  std::istringstream lines(text);
  int top = box.top;
  for (std::string line; std::getline(lines, line); top += kTextLinePitch) {
    SIZE extent{};
    GetTextExtentPoint32A(dc_, line.c_str(), static_cast<int>(line.size()), &extent);
    // A glyph's advance ends in the gap before the next one, so a line's ink is a column
    // narrower than its advances at the right: the odd column of the centring goes left.
    const int left = box.left + (box.right - box.left - extent.cx + 1) / 2;
    TextOutA(dc_, left, top + capitals, line.c_str(), static_cast<int>(line.size()));
  }
  SetTextAlign(dc_, oldAlign);
  SetTextColor(dc_, oldColour);
  SetBkMode(dc_, oldMode);
  SelectObject(dc_, oldFont);
  DeleteObject(font);
}
