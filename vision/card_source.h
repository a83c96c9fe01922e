#pragma once

#include "engine/card.h"

// What one look at the card table gives: the discard pile's cards (normally none or one) and
// its top card (a default card when either corner symbol was not read).
struct PileRead {
  CardList cards;
  CCard top;
};

// Where the deck knowledge gets its cards from in a read: the glyph readers on the screen, or
// a scripted sequence in tests.
class CardSource {
 public:
  virtual ~CardSource() = default;
  virtual CardList ReadHand() = 0;
  virtual PileRead ReadDiscardPile() = 0;
};
