#pragma once

#include <string>

#include "vision/card_source.h"
#include "vision/symbol_reader.h"

// Turns a corner's rank and suit texts into cards at `point`: one card per symbol pair when
// both texts have the same length, an unknown card ('.' letters) otherwise, so that a symbol
// lost to drift is never silently a card fewer. The ten's corner reads "1T" and gives "T"; a
// lone "1" or "T" gives a '.' rank.
CardList CornerCards(const std::string& rankText, const std::string& suitText, Point point);
// The discard pile's top card: the first symbols of the two texts, or a default card when
// either text is empty.
CCard PileTopCard(const std::string& rankText, const std::string& suitText, Point point);

// Reads the hand's eleven slots and the discard pile from the corner symbols on the screen. The
// hand fills its slots from the left, so an empty slot before a card is an unknown card.
class CardReader : public CardSource {
 public:
  explicit CardReader(SymbolReader& symbols) : symbols_(symbols) {}

  CardList ReadHand() override;
  PileRead ReadDiscardPile() override;

 private:
  SymbolReader& symbols_;
};
