#include "vision/glyph_splitter.h"

#include <algorithm>

#include "vision/pixel_probes.h"

namespace {

// The picture reduced to text (1) and background (0).
class InkMap {
 public:
  InkMap(const RgbImage& picture, Colour textColour, Colour backgroundColour, int tolerance)
      : width_(picture.width), height_(picture.height), ink_(picture.pixels.size(), 0) {
    if (textColour == backgroundColour)
      return;  // text would be indistinguishable
    for (std::size_t i = 0; i < ink_.size(); ++i)
      ink_[i] = ColourWithin(picture.pixels[i], textColour, tolerance);
  }

  int Width() const { return width_; }
  bool At(int x, int y) const { return ink_[static_cast<std::size_t>(y) * width_ + x]; }
  bool ColumnHasInk(int x) const {
    for (int y = 0; y < height_; ++y)
      if (At(x, y))
        return true;
    return false;
  }
  bool RowHasInk(int y, int first, int last) const {
    for (int x = first; x <= last; ++x)
      if (At(x, y))
        return true;
    return false;
  }
  GlyphImage Cut(int first, int last) const {
    int top = 0, bottom = height_ - 1;
    while (top <= bottom && !RowHasInk(top, first, last))
      ++top;
    while (bottom >= top && !RowHasInk(bottom, first, last))
      --bottom;
    GlyphImage glyph;
    for (int y = top; y <= bottom; ++y) {
      auto& row = glyph.rows.emplace_back();
      for (int x = first; x <= last; ++x)
        row.push_back(At(x, y));
    }
    return glyph;
  }

 private:
  int width_, height_;
  std::vector<std::uint8_t> ink_;
};

}  // namespace

std::vector<GlyphImage> SplitGlyphs(const RgbImage& picture, Colour textColour,
                                    Colour backgroundColour, int tolerance) {
  const InkMap ink(picture, textColour, backgroundColour, tolerance);
  const int width = ink.Width();
  std::vector<GlyphImage> glyphs;
  int scan = 0;
  for (;;) {
    // The next glyph starts after an empty column; text met before one is passed over.
    int column = scan;
    while (column < width && ink.ColumnHasInk(column))
      ++column;
    while (column < width && !ink.ColumnHasInk(column))
      ++column;
    if (column >= width)
      break;
    const int start = column - 1;
    // It ends at the next empty column; a glyph running into the right edge is not read.
    int end = start + 1;
    while (end < width && ink.ColumnHasInk(end))
      ++end;
    if (end >= width)
      break;
    glyphs.push_back(ink.Cut(start, end));
    scan = end;
  }
  return glyphs;
}

std::vector<GlyphImage> GlyphsInRect(const RgbImage& capture, const Rect& rect, Colour textColour,
                                     Colour backgroundColour, int tolerance) {
  // Columns and rows outside the capture hold no text; one empty column is kept on each side
  // so that a glyph at the capture's edge reads as it would on a larger screen.
  const Rect clipped{std::max(rect.left, -1), std::max(rect.top, 0),
                     std::min(rect.right, capture.width),
                     std::min(rect.bottom, capture.height - 1)};
  if (clipped.left > clipped.right || clipped.top > clipped.bottom)
    return {};
  return SplitGlyphs(CutRect(capture, clipped), textColour, backgroundColour, tolerance);
}
