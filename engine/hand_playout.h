#pragma once

#include <array>

#include "engine/card_bits.h"
#include "engine/hidden_cards.h"

// A hand in play with every card known, as one sample of the strong engine sees it. Seat 0 is
// the user, seat 1 the opponent; the stock's top card is its last.
struct PlayoutTable {
  std::array<CardBits, 2> hands{};
  std::array<signed char, kDeckSize> stock{};
  int stockSize = 0;
  int pileTop = -1;  // the card on top of the discard pile, -1 for none
};

// Points of a knock or gin by `knocker` with ten cards against the defender's ten, from seat
// 0's side (negative when seat 1 scores). The defender lays off what fits on the knocker's melds.
int SettleKnock(int knocker, CardBits knockerHand, CardBits defenderHand);

// Ends `seat`'s turn with throwing `card` (the hand holds eleven cards), knocking when asked, and
// plays the rest of the hand out with a fast policy in both seats: take a pile card that melds,
// else draw; throw for the least deadwood; end the hand only with gin. Playing on is thus valued
// as a race to gin, which a knock now must beat: a knock-early opponent is not counted on to
// knock into a low hand, and an opponent holding out for gin is not taken for one that knocks.
// Returns the hand's points from seat 0's side; 0 for a hand that runs out of stock.
int ThrowAndPlayOut(PlayoutTable table, int seat, int card, bool knock);
