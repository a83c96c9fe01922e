#include "reftable/artwork/card_art.h"

#include <cstdlib>

#include "draw/shapes.h"
#include "reftable/artwork/card_symbols.h"

namespace {

constexpr int kRadius = 5;
constexpr Colour kEdge = MakeColour(150, 150, 146);
constexpr Colour kFace = MakeColour(255, 255, 255);
constexpr Colour kGold = MakeColour(214, 168, 58);
constexpr Colour kGoldDark = MakeColour(150, 108, 30);

Rect CardRect(int left, int top) {
  return {left, top, left + kCardWidth - 1, top + kCardHeight - 1};
}

// The outline and body of a card, with its shadow on what lies below.
void DrawBlank(RgbImage& image, int left, int top, Colour body) {
  const Rect r = CardRect(left, top);
  DropShadow(image, {r.left + 1, r.top + 2, r.right + 1, r.bottom + 2}, kRadius, 3, 110);
  FillRoundRect(image, r, kRadius, kEdge);
  FillRoundRect(image, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kRadius - 1, body);
}

// A crown above the big suit of the court cards; the queen's has round tips, the jack wears a
// plain band.
void DrawCourtMark(RgbImage& image, int left, int top, char rank, Colour ink) {
  const int x = left + 34, y = top + 14;
  const Rect area{x, y, x + 24, y + 20};
  const auto at = [&](double px, double py) {
    return SubPoint{(x * kSub) + Sub(px), (y * kSub) + Sub(py)};
  };
  Shape band;
  band.RoundRect({at(1, 14).x, at(1, 14).y, at(23, 19).x, at(23, 19).y}, Sub(1.5));
  Shape crown;
  // Crowns are a base with points on it, each piece convex.
  if (rank == 'K') {
    crown.Polygon({at(1, 10), at(23, 10), at(23, 15), at(1, 15)});
    crown.Polygon({at(1, 11), at(1, 3), at(7, 11)}).Polygon({at(7, 11), at(12, 1), at(17, 11)});
    crown.Polygon({at(17, 11), at(23, 3), at(23, 11)});
  } else if (rank == 'Q') {
    crown.Polygon({at(2, 10), at(22, 10), at(22, 15), at(2, 15)});
    crown.Polygon({at(2, 11), at(3, 5), at(8, 11)}).Polygon({at(8, 11), at(12, 4), at(16, 11)});
    crown.Polygon({at(16, 11), at(21, 5), at(22, 11)});
    for (const double tip : {3.0, 12.0, 21.0})
      crown.Ellipse(at(tip, tip == 12.0 ? 3.5 : 4.5), Sub(1.8), Sub(1.8));
  } else {
    crown.RoundRect({at(5, 8).x, at(5, 8).y, at(19, 15).x, at(19, 15).y}, Sub(3));
  }
  FillShape(image, crown, area, kGold);
  FillShape(image, band, area, ink);
  FrameRect(image, {x + 6, y + 16, x + 18, y + 16}, kGoldDark);
}

// The field of the back: rays from the middle, a ring around it and a thin frame, in `ray` on
// `ground`.
RgbImage BackField(Colour ground, Colour ray) {
  const int width = kCardWidth - 6, height = kCardHeight - 6;
  const int cx = width * kSub / 2, cy = height * kSub / 2;
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int covered = 0;
      for (int sy = 1; sy < kSub; sy += 2)
        for (int sx = 1; sx < kSub; sx += 2) {
          const int dx = x * kSub + sx - cx, dy = y * kSub + sy - cy;
          const int reach = std::abs(dx) + std::abs(dy);
          if (reach == 0)
            continue;
          // Twenty rays, spaced by a diamond angle: 0 to 4 around the circle.
          const int turn = dy >= 0
                               ? (dx >= 0 ? 1024 * dy / reach : 1024 + 1024 * -dx / reach)
                               : (dx < 0 ? 2048 + 1024 * -dy / reach : 3072 + 1024 * dx / reach);
          const bool onRay = (turn * 20 / 4096) % 2 == 0;
          const int ring = dx * dx + dy * dy;
          const bool onRing = ring >= 36 * 64 && ring <= 49 * 64;
          covered += (onRay && ring > 49 * 64) || onRing;
        }
      image.At(x, y) = Mix(ground, ray, covered * 256 / kFullCover);
    }
  FrameRect(image, {2, 2, width - 3, height - 3}, ray);
  return image;
}

// Each look's back field, drawn once.
const RgbImage& BackFieldOf(TableLook look) {
  static const RgbImage classic = BackField(MakeColour(16, 70, 40), MakeColour(238, 196, 52));
  static const RgbImage second = BackField(MakeColour(20, 30, 76), MakeColour(196, 206, 222));
  return look == TableLook::kClassic ? classic : second;
}

}  // namespace

bool IsRedSuit(char suit) {
  return suit == 'H' || suit == 'D';
}

Colour CardRed(TableLook look, bool dark) {
  if (look == TableLook::kClassic)
    return dark ? kCardDarkRed : kCardRed;
  return dark ? kSecondCardDarkRed : kSecondCardRed;
}

void DrawCardFace(RgbImage& image, int left, int top, const CardFace& card, Colour red,
                  TableLook look) {
  DrawBlank(image, left, top, kFace);
  const Colour ink = IsRedSuit(card.suit) ? red : kCardBlack;
  const CoverageMask rank = RankMask(card.rank, look);
  PaintMask(image, rank, left + kIndexLeft + (kIndexWidth - rank.width) / 2, top + kRankTop, ink);
  const CoverageMask& suit = SuitMask(card.suit, look);
  PaintMask(image, suit, left + kIndexLeft + (kIndexWidth - suit.width) / 2, top + kSuitTop, ink);
  const CoverageMask& big = BigSuitMask(card.suit, look);
  PaintMask(image, big, left + 60 - big.width, top + 88 - big.height, ink);
  if (card.rank == 'J' || card.rank == 'Q' || card.rank == 'K')
    DrawCourtMark(image, left, top, card.rank, ink);
}

void DrawCardBack(RgbImage& image, int left, int top, TableLook look) {
  DrawBlank(image, left, top, MakeColour(246, 242, 230));
  const RgbImage& field = BackFieldOf(look);
  for (int y = 0; y < field.height; ++y)
    for (int x = 0; x < field.width; ++x)
      Put(image, left + 3 + x, top + 3 + y, field.At(x, y));
}

void DrawEmptyPile(RgbImage& image, int left, int top) {
  const Rect r = CardRect(left, top);
  FillRoundRect(image, r, kRadius, MakeColour(214, 246, 246));
  const Rect inner{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  FillRoundRect(image, inner, kRadius - 2, MakeColour(178, 230, 233));
  // A faint diagonal lattice pressed into the tray, darker toward its foot.
  for (int y = inner.top + 2; y <= inner.bottom - 2; ++y)
    for (int x = inner.left + 2; x <= inner.right - 2; ++x) {
      Colour c = Mix(MakeColour(180, 232, 235), MakeColour(160, 214, 222),
                     (y - inner.top) * 256 / (inner.bottom - inner.top));
      if ((x - left + y - top) % 9 == 0 || (x - left - (y - top) + 90) % 9 == 0)
        c = Brightened(c, 9);
      Put(image, x, y, c);
    }
}

void DrawPileMark(RgbImage& image, int left, int top) {
  const Rect r = CardRect(left, top);
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) {
      const bool edge = x <= r.left + 1 || x >= r.right - 1 || y <= r.top + 1 || y >= r.bottom - 1;
      const bool corner =
          (x - r.left < 2 || r.right - x < 2) && (y - r.top < 2 || r.bottom - y < 2);
      if (edge && !corner && Inside(image, x, y))
        image.At(x, y) = Scaled(image.At(x, y), 205);
    }
}
