#include "app/panel_pictures.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "draw/paint.h"
#include "draw/pixel_font.h"

namespace {

using Bitmap = std::vector<std::string>;

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kRed = MakeColour(204, 0, 0);

// Small symbols are drawn crisp: a smoothed edge would be neither white nor the symbol's
// colour, and would show as a pale fringe once white is made transparent.
void PaintBitmap(RgbImage& image, const Bitmap& bitmap, int left, int top, Colour c) {
  for (std::size_t y = 0; y < bitmap.size(); ++y)
    for (std::size_t x = 0; x < bitmap[y].size(); ++x)
      if (bitmap[y][x] == '#')
        Put(image, left + static_cast<int>(x), top + static_cast<int>(y), c);
}

const Bitmap& SuitBitmap(char suit) {
  static const Bitmap spade = {"....#....", "...###...", "..#####..", ".#######.", "#########",
                               "#########", ".##.#.##.", "....#....", "...###..."};
  static const Bitmap heart = {".........", ".##...##.", "####.####", "#########", "#########",
                               ".#######.", "..#####..", "...###...", "....#...."};
  static const Bitmap diamond = {"....#....", "...###...", "..#####..", ".#######.", "#########",
                                 ".#######.", "..#####..", "...###...", "....#...."};
  static const Bitmap club = {"...###...", "..#####..", "..#####..", ".##.#.##.", "#########",
                              "#########", ".##.#.##.", "....#....", "...###..."};
  switch (suit) {
    case 'S':
      return spade;
    case 'H':
      return heart;
    case 'D':
      return diamond;
    default:
      return club;
  }
}

// Ranks 12 rows tall with 2-pixel strokes; the ten is the one that needs all 11 columns.
const Bitmap& RankBitmap(char rank) {
  static const std::map<char, Bitmap> ranks = {
      {'A',
       {"...##...", "..####..", ".##..##.", ".##..##.", "##....##", "##....##", "##....##",
        "########", "########", "##....##", "##....##", "##....##"}},
      {'K',
       {"##....##", "##...##.", "##..##..", "##.##...", "####....", "###.....", "###.....",
        "####....", "##.##...", "##..##..", "##...##.", "##....##"}},
      {'Q',
       {"..####..", ".##..##.", "##....##", "##....##", "##....##", "##....##", "##....##",
        "##.##.##", "##..###.", ".##..##.", "..###.##", ".......#"}},
      {'J',
       {"...#####", ".....##.", ".....##.", ".....##.", ".....##.", ".....##.", ".....##.",
        ".....##.", "##...##.", "##...##.", ".##.##..", "..###..."}},
      {'T',
       {".##...####.", "###..##..##", ".##..##..##", ".##..##..##", ".##..##..##", ".##..##..##",
        ".##..##..##", ".##..##..##", ".##..##..##", ".##..##..##", ".##..##..##", "####..####."}},
      {'9',
       {"..####..", ".##..##.", "##....##", "##....##", ".##..###", "..###.##", "......##",
        "......##", "......##", "##....##", ".##..##.", "..####.."}},
      {'8',
       {"..####..", ".##..##.", "##....##", "##....##", ".##..##.", "..####..", ".##..##.",
        "##....##", "##....##", "##....##", ".##..##.", "..####.."}},
      {'7',
       {"########", "########", "......##", ".....##.", ".....##.", "....##..", "....##..",
        "...##...", "...##...", "..##....", "..##....", "..##...."}},
      {'6',
       {"..####..", ".##..##.", "##......", "##......", "##.###..", "###..##.", "##....##",
        "##....##", "##....##", "##....##", ".##..##.", "..####.."}},
      {'5',
       {"########", "##......", "##......", "##......", "######..", ".....##.", "......##",
        "......##", "......##", "##....##", ".##..##.", "..####.."}},
      {'4',
       {".....##.", "....###.", "...####.", "..##.##.", ".##..##.", "##...##.", "##...##.",
        "########", "########", ".....##.", ".....##.", ".....##."}},
      {'3',
       {"..####..", ".##..##.", "##....##", "......##", ".....##.", "...###..", ".....##.",
        "......##", "......##", "##....##", ".##..##.", "..####.."}},
      {'2',
       {"..####..", ".##..##.", "##....##", "......##", "......##", ".....##.", "....##..",
        "...##...", "..##....", ".##.....", "########", "########"}},
  };
  return ranks.at(rank);
}

RgbImage SuitSymbol(char suit) {
  RgbImage image(9, 9, kWhite);
  PaintBitmap(image, SuitBitmap(suit), 0, 0, suit == 'H' || suit == 'D' ? kRed : kBlack);
  return image;
}

RgbImage RankGlyph(char rank, Colour c) {
  RgbImage image(11, 12, kWhite);
  const Bitmap& bitmap = RankBitmap(rank);
  PaintBitmap(image, bitmap, (11 - static_cast<int>(bitmap[0].size())) / 2, 0, c);
  return image;
}

// A card outline with its corner pixels left white, so the card looks rounded on the panel.
RgbImage PlainCard(int width, int height, Colour face, Colour edge) {
  RgbImage image(width, height, face);
  FrameRect(image, {0, 0, width - 1, height - 1}, edge);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{0, height - 1},
                             std::pair{width - 1, height - 1}})
    image.At(x, y) = kWhite;
  return image;
}

RgbImage CardBack() {
  constexpr Colour kCream = MakeColour(244, 234, 206);
  constexpr Colour kTeal = MakeColour(0, 128, 128);
  constexpr Colour kPaleTeal = MakeColour(96, 184, 176);
  RgbImage image = PlainCard(15, 26, kCream, MakeColour(60, 60, 60));
  FillRect(image, {2, 2, 12, 23}, kTeal);
  // A lattice of diagonals across the teal field.
  for (int y = 2; y <= 23; ++y)
    for (int x = 2; x <= 12; ++x)
      if ((x + y) % 4 == 0 || (x - y + 64) % 4 == 0)
        image.At(x, y) = kPaleTeal;
  return image;
}

RgbImage KnockCard() {
  constexpr Colour kGold = MakeColour(232, 182, 40);
  constexpr Colour kBrown = MakeColour(92, 52, 18);
  RgbImage image = PlainCard(15, 26, kGold, kBrown);
  FrameRect(image, {2, 2, 12, 23}, MakeColour(196, 140, 24));
  DrawSmallText(image, (15 - SmallTextWidth("KN")) / 2, (26 - kSmallTextHeight) / 2, "KN", kBrown);
  return image;
}

RgbImage HintArrow() {
  constexpr Colour kArrowRed = MakeColour(237, 28, 36);
  constexpr Colour kArrowEdge = MakeColour(128, 0, 0);
  RgbImage image(23, 23, kWhite);
  const auto inside = [](int x, int y) {
    if (x < 0 || y < 0 || x > 22 || y > 22)
      return false;
    if (y <= 10)
      return x >= 7 && x <= 15;
    return x >= y - 11 && x <= 33 - y;  // the head narrows one pixel a side per row
  };
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 23; ++x) {
      if (!inside(x, y))
        continue;
      const bool edge =
          !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      image.At(x, y) = edge ? kArrowEdge : kArrowRed;
    }
  return image;
}

// Horizontal wood grain: streaks that drift slowly along each row, in integer steps only.
Colour WoodAt(int x, int y) {
  constexpr Colour kWood = MakeColour(118, 74, 40);
  const int streak = (y * 5 + (x / 19) * 3 + (x * y / 97) % 3) % 11;
  return Scaled(kWood, 232 + 5 * streak);
}

void Sign(RgbImage& image, const std::string& caption, int centreX, int top) {
  constexpr Colour kBrass = MakeColour(206, 168, 86);
  const int width = LabelWidth(caption) + 10;
  const Rect plate{centreX - width / 2, top, centreX - width / 2 + width - 1, top + 9};
  FillVerticalGradient(image, plate, MakeColour(226, 192, 112), kBrass);
  FrameRect(image, plate, MakeColour(104, 72, 28));
  DrawLabel(image, plate.left + 5, top + 1, caption, MakeColour(58, 34, 12));
}

void Recess(RgbImage& image, const Rect& r, Colour fill) {
  FillRect(image, r, fill);
  FillRect(image, {r.left, r.top, r.right, r.top}, Scaled(fill, 150));
  FillRect(image, {r.left, r.top, r.left, r.bottom}, Scaled(fill, 150));
  FillRect(image, {r.left, r.bottom, r.right, r.bottom}, Brightened(fill, 40));
  FillRect(image, {r.right, r.top, r.right, r.bottom}, Brightened(fill, 40));
}

RgbImage Background() {
  constexpr int kWidth = 227;
  constexpr int kHeight = 328;
  RgbImage image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      image.At(x, y) = WoodAt(x, y);

  // DISPLAY: green cloth under the deck, the hand and the hints.
  const Rect display{kPanelLeftOnBackground, kPanelTopOnBackground,
                     kPanelLeftOnBackground + kPanelWidth - 1,
                     kPanelTopOnBackground + kPanelHeight - 1};
  FillVerticalGradient(image, display, MakeColour(24, 104, 60), MakeColour(12, 72, 40));
  for (int y = display.top; y <= display.bottom; ++y)
    for (int x = display.left; x <= display.right; ++x)
      if ((x * 7 + y * 13) % 9 == 0)
        image.At(x, y) = Brightened(image.At(x, y), 6);
  FrameRect(image, {display.left - 1, display.top - 1, display.right + 1, display.bottom + 1},
            MakeColour(40, 22, 10));
  Sign(image, "DISPLAY", kWidth / 2, 0);
  // The deadwood is written in black: it needs a light card of its own on the cloth.
  const Rect deadwood{
      kPanelLeftOnBackground + kDeadwoodChip.left, kPanelTopOnBackground + kDeadwoodChip.top,
      kPanelLeftOnBackground + kDeadwoodChip.right, kPanelTopOnBackground + kDeadwoodChip.bottom};
  FillRect(image, deadwood, MakeColour(240, 232, 212));
  FrameRect(image, deadwood, MakeColour(40, 22, 10));

  // STATS: the games and the games won are written in white on this.
  const Rect stats{6, 184, 220, 228};
  Recess(image, stats, MakeColour(22, 34, 26));
  Sign(image, "STATS", kWidth / 2, 184);

  // Two slots, each holding a column of two buttons (at x 13 and 117, y 237 and 269) with the
  // slot's fill showing around their rounded corners.
  for (const int left : {11, 115})
    Recess(image, {left, 235, left + 101, 301}, MakeColour(84, 52, 28));

  // The status bar: the status line at the left, the AutoPlay time at the right.
  FillRect(image, {0, 303, kWidth - 1, 303}, MakeColour(60, 36, 16));
  FillVerticalGradient(image, {0, 304, kWidth - 1, kHeight - 1}, MakeColour(240, 232, 212),
                       MakeColour(218, 206, 180));
  FillRect(image, {159, 306, 159, kHeight - 3}, MakeColour(150, 132, 100));
  FillRect(image, {160, 306, 160, kHeight - 3}, MakeColour(252, 248, 236));
  return image;
}

}  // namespace

PanelPictures DrawPanelPictures() {
  PanelPictures pictures;
  pictures[kPanelBackground] = Background();
  pictures[kHintArrow] = HintArrow();
  const char suits[] = "SHDC";  // in the order of the symbol pictures
  for (int k = 0; k < 4; ++k)
    pictures[kSpadeSymbol + k] = SuitSymbol(suits[k]);
  for (int k = 0; k < 13; ++k) {
    pictures[kBlackRankFirst + k] = RankGlyph(kPanelRankOrder[k], kBlack);
    pictures[kRedRankFirst + k] = RankGlyph(kPanelRankOrder[k], kRed);
  }
  pictures[kWhiteCard] = PlainCard(15, 26, MakeColour(254, 254, 254), kBlack);
  pictures[kBlueCard] = PlainCard(15, 26, MakeColour(0, 162, 232), kBlack);
  pictures[kCardBack] = CardBack();
  pictures[kKnockCard] = KnockCard();
  pictures[kGreyCardOpponentDiscard] = PlainCard(18, 32, MakeColour(127, 127, 127), kBlack);
  pictures[kGreyCardMyDiscard] = PlainCard(18, 32, MakeColour(127, 127, 127), kBlack);
  pictures[kGreenCard] = PlainCard(18, 32, MakeColour(34, 177, 76), kBlack);
  pictures[kYellowCard] = PlainCard(18, 32, MakeColour(255, 201, 14), kBlack);
  return pictures;
}

const RgbImage& PanelPictureOf(const PanelPictures& pictures, int number) {
  static const RgbImage kNone;
  const auto it = pictures.find(number);
  return it != pictures.end() ? it->second : kNone;
}
