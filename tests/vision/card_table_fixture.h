#pragma once

#include "tests/vision/glyph_fixtures.h"
#include "vision/card_geometry.h"
#include "vision/screen_capture.h"
#include "vision/symbol_reader.h"

inline constexpr Colour kWhite = MakeColour(255, 255, 255);
inline constexpr Colour kBlack = MakeColour(0, 0, 0);
inline constexpr Colour kRed = MakeColour(170, 15, 15);
inline constexpr int kX = 100, kY = 50;  // the game origin of the test tables

// A card table whose corners show symbols of the test font.
class CardTable {
 public:
  CardTable() { capture.image = RgbImage(848, 600, MakeColour(30, 110, 50)); }

  void Corner(const Rect& rect, std::initializer_list<GlyphImage> glyphs, Colour colour) {
    for (int y = rect.top; y <= rect.bottom; ++y)
      for (int x = rect.left; x <= rect.right; ++x)
        capture.image.At(x, y) = kWhite;
    int left = rect.left + 3;
    for (const GlyphImage& glyph : glyphs) {
      PaintGlyph(capture.image, glyph, left, rect.top + 4, colour);
      left += static_cast<int>(glyph.rows[0].size()) - 1;
    }
  }
  void Slot(int slot, std::initializer_list<GlyphImage> rank, const GlyphImage& suit,
            Colour colour) {
    Corner(HandRankCorner(kX, kY, slot), rank, colour);
    Corner(HandSuitCorner(kX, kY, slot), {suit}, colour);
  }

  ScreenCapture capture;
  std::vector<int> table = TestGlyphTable();
  TextRecog recog{capture, table};
  SymbolReader symbols{recog};
};
