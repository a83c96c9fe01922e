#pragma once

#include "draw/paint.h"
#include "reftable/artwork/table_look.h"

// A card as the table draws it: rank 'A', '2' to '9', 'T', 'J', 'Q', 'K'; suit 'C', 'D', 'H',
// 'S'. Independent of the game's own card type: the pictures know only what they show.
struct CardFace {
  char rank = 'A';
  char suit = 'S';
  friend bool operator==(const CardFace&, const CardFace&) = default;
};

inline constexpr int kCardWidth = 66;
inline constexpr int kCardHeight = 96;

// The corner index, relative to the card's top-left pixel: the rank centred in a column 24
// pixels wide from column 4, its top at row 8; the suit centred below it, its top at row 32.
inline constexpr int kIndexLeft = 4;
inline constexpr int kIndexWidth = 24;
inline constexpr int kRankTop = 8;
inline constexpr int kSuitTop = 32;

inline constexpr Colour kCardRed = MakeColour(170, 15, 15);
inline constexpr Colour kCardDarkRed = MakeColour(97, 9, 9);
inline constexpr Colour kCardBlack = MakeColour(0, 0, 0);
// The second look's reds: a brighter crimson leaning to rose, and its darker shade.
inline constexpr Colour kSecondCardRed = MakeColour(205, 35, 70);
inline constexpr Colour kSecondCardDarkRed = MakeColour(124, 20, 44);

bool IsRedSuit(char suit);
// The ink of hearts and diamonds in the look, in its darker shade or not.
Colour CardRed(TableLook look, bool dark);

// The whole card, face up, with its shadow, its symbols in the look's face; `red` is the ink of
// hearts and diamonds.
void DrawCardFace(RgbImage& image, int left, int top, const CardFace& card, Colour red,
                  TableLook look);
// The back inside a cream border: classic yellow rays on dark green, second silver rays on navy.
void DrawCardBack(RgbImage& image, int left, int top, TableLook look);
// The place of the discard pile while it holds no card: a pale cyan tray.
void DrawEmptyPile(RgbImage& image, int left, int top);
// A faint outline on the cloth where a pile would lie.
void DrawPileMark(RgbImage& image, int left, int top);
