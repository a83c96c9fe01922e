#include "reftable/artwork/card_symbols.h"

#include <algorithm>
#include <map>

#include "draw/shapes.h"
#include "reftable/artwork/second_card_designs.h"

namespace {

// Designs are written in pixels; strokes are 2.5 pixels wide.
constexpr int kHalf = Sub(1.25);

SubPoint P(double x, double y) {
  return {Sub(x), Sub(y)};
}
SubBox B(double left, double top, double right, double bottom) {
  return {Sub(left), Sub(top), Sub(right), Sub(bottom)};
}

Shape RankDesign(char glyph) {
  Shape s;
  switch (glyph) {
    case 'A':
      s.Stroke(P(1.3, 15.75), P(6, 1.25), kHalf).Stroke(P(6, 1.25), P(10.7, 15.75), kHalf);
      s.Stroke(P(3.4, 10.6), P(8.6, 10.6), kHalf);
      break;
    case '1':
      s.Stroke(P(4.0, 1.3), P(4.0, 15.75), kHalf).Stroke(P(4.0, 1.3), P(1.3, 3.9), kHalf);
      break;
    case '2':
      s.Ring(P(6, 5.25), Sub(4.5), Sub(4.0), kHalf, {B(0, 0, 13, 5.25), B(6, 5.25, 13, 7.0)});
      s.Stroke(P(10.05, 7.0), P(1.3, 15.75), kHalf).Stroke(P(1.3, 15.75), P(10.7, 15.75), kHalf);
      break;
    case '3':
      s.Ring(P(5.8, 4.9), Sub(4.0), Sub(3.6), kHalf, {B(5.8, 0, 13, 9), B(2.0, 0, 5.8, 4.9)});
      s.Ring(P(5.8, 11.75), Sub(4.6), Sub(4.0), kHalf, {B(5.8, 7, 13, 17), B(1.5, 11.75, 5.8, 17)});
      s.Stroke(P(4.2, 8.1), P(6.2, 8.1), kHalf);
      break;
    case '4':
      s.Stroke(P(8.4, 1.3), P(8.4, 15.75), kHalf).Stroke(P(8.4, 1.3), P(1.3, 10.9), kHalf);
      s.Stroke(P(1.3, 10.9), P(10.7, 10.9), kHalf);
      break;
    case '5':
      s.Stroke(P(2.6, 1.3), P(10.2, 1.3), kHalf).Stroke(P(2.6, 1.3), P(2.2, 7.4), kHalf);
      s.Stroke(P(2.2, 7.4), P(5.4, 6.1), kHalf);
      s.Ring(P(5.9, 10.9), Sub(4.6), Sub(4.85), kHalf, {B(5.2, 0, 13, 17), B(0, 13.2, 13, 17)});
      break;
    case '6':
      s.Ring(P(6, 11.0), Sub(4.5), Sub(4.75), kHalf);
      s.Polyline({P(1.5, 11.0), P(1.7, 6.6), P(3.1, 3.1), P(5.6, 1.4), P(9.6, 1.5)}, kHalf);
      break;
    case '7':
      s.Stroke(P(1.3, 1.3), P(10.7, 1.3), kHalf).Stroke(P(10.7, 1.3), P(4.6, 15.75), kHalf);
      break;
    case '8':
      s.Ring(P(6, 4.7), Sub(3.75), Sub(3.4), kHalf);
      s.Ring(P(6, 11.9), Sub(4.6), Sub(3.85), kHalf);
      break;
    case '9':
      s.Ring(P(6, 6.0), Sub(4.5), Sub(4.75), kHalf);
      s.Polyline({P(10.5, 6.0), P(10.3, 10.4), P(8.9, 13.9), P(6.4, 15.6), P(2.4, 15.5)}, kHalf);
      break;
    case '0':
      s.Ring(P(5.0, 8.5), Sub(3.75), Sub(7.2), kHalf);
      break;
    case 'J':
      s.Stroke(P(5.0, 1.3), P(10.7, 1.3), kHalf).Stroke(P(8.6, 1.3), P(8.6, 11.6), kHalf);
      s.Ring(P(5.3, 11.6), Sub(3.3), Sub(4.15), kHalf, {B(0, 11.6, 13, 17)});
      s.Stroke(P(2.0, 11.6), P(2.0, 10.6), kHalf);
      break;
    case 'Q':
      s.Ring(P(6, 8.25), Sub(4.6), Sub(7.0), kHalf);
      s.Stroke(P(7.0, 12.2), P(10.8, 16.6), kHalf);
      break;
    case 'K':
      s.Stroke(P(1.3, 1.3), P(1.3, 15.75), kHalf).Stroke(P(10.4, 1.3), P(1.8, 10.0), kHalf);
      s.Stroke(P(4.9, 7.1), P(10.7, 15.75), kHalf);
      break;
  }
  return s;
}

Shape SuitDesign(char suit) {
  Shape s;
  switch (suit) {
    case 'H':
      s.Ellipse(P(3.55, 4.05), Sub(3.4), Sub(3.4)).Ellipse(P(9.45, 4.05), Sub(3.4), Sub(3.4));
      s.Polygon({P(0.35, 5.1), P(12.65, 5.1), P(6.5, 13.7)});
      break;
    case 'D':
      s.Polygon({P(6.5, 0.2), P(12.0, 7.0), P(6.5, 13.8), P(1.0, 7.0)});
      break;
    case 'S':
      // A solid body and a flared foot; the club is three parted lobes on a thin stem, so that
      // a fattened or thinned club does not pass for a spade.
      s.Ellipse(P(3.6, 8.4), Sub(3.3), Sub(3.3)).Ellipse(P(9.4, 8.4), Sub(3.3), Sub(3.3));
      s.Polygon({P(0.4, 7.6), P(12.6, 7.6), P(6.5, 0.2)});
      s.Polygon({P(6.5, 8.5), P(10.2, 13.8), P(2.8, 13.8)});
      break;
    case 'C':
      s.Ellipse(P(6.5, 3.1), Sub(2.9), Sub(2.9)).Ellipse(P(2.9, 9.2), Sub(2.8), Sub(2.8));
      s.Ellipse(P(10.1, 9.2), Sub(2.8), Sub(2.8));
      s.Polygon({P(5.9, 5.0), P(7.1, 5.0), P(7.1, 13.8), P(5.9, 13.8)});
      break;
  }
  return s;
}

// Designs sit one pixel in from the mask's corner so that nothing is cut off.
CoverageMask Drawn(const Shape& design, int num, int den, int width, int height) {
  return Trimmed(Rasterise(design.Transformed(num, den, {kSub, kSub}), width, height));
}

// Every glyph of one kind, drawn once; lookups of a glyph that does not exist give an empty mask.
template <class Design>
std::map<char, CoverageMask> DrawAll(const std::string& keys, Design design, int num, int den,
                                     int width, int height) {
  std::map<char, CoverageMask> masks;
  for (char key : keys)
    masks[key] = Drawn(design(key), num, den, width, height);
  return masks;
}

const CoverageMask& Lookup(const std::map<char, CoverageMask>& masks, char key) {
  static const CoverageMask none;
  const auto it = masks.find(key);
  return it == masks.end() ? none : it->second;
}

}  // namespace

const CoverageMask& RankGlyphMask(char glyph, TableLook look) {
  static const auto classic = DrawAll("A1234567890JQK", RankDesign, 1, 1, 15, 21);
  static const auto second = DrawAll("A1234567890JQK", SecondRankDesign, 1, 1, 15, 21);
  return Lookup(look == TableLook::kClassic ? classic : second, glyph);
}

const CoverageMask& SuitMask(char suit, TableLook look) {
  static const auto classic = DrawAll("CDHS", SuitDesign, 1, 1, 16, 17);
  static const auto second = DrawAll("CDHS", SecondSuitDesign, 1, 1, 16, 17);
  return Lookup(look == TableLook::kClassic ? classic : second, suit);
}

const CoverageMask& BigSuitMask(char suit, TableLook look) {
  static const auto classic = DrawAll("CDHS", SuitDesign, 9, 4, 33, 35);
  static const auto second = DrawAll("CDHS", SecondSuitDesign, 9, 4, 33, 35);
  return Lookup(look == TableLook::kClassic ? classic : second, suit);
}

std::string RankSpelling(char rank) {
  return rank == 'T' ? "10" : std::string(1, rank);
}

CoverageMask RankMask(char rank, TableLook look) {
  const std::string spelling = RankSpelling(rank);
  int width = -1, height = 0;
  for (char glyph : spelling) {
    width += RankGlyphMask(glyph, look).width + 1;
    height = std::max(height, RankGlyphMask(glyph, look).height);
  }
  CoverageMask mask(std::max(width, 0), height);
  int left = 0;
  for (char glyph : spelling) {
    const CoverageMask& part = RankGlyphMask(glyph, look);
    for (int y = 0; y < part.height; ++y)
      for (int x = 0; x < part.width; ++x)
        mask.At(left + x, y) = part.At(x, y);
    left += part.width + 1;
  }
  return mask;
}
