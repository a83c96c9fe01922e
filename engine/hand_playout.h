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
  int knockLimit = 10;
};

// Points of a knock or gin by `knocker` with ten cards against the defender's ten, from seat
// 0's side (negative when seat 1 scores). The defender lays off what fits on the knocker's melds.
int SettleKnock(int knocker, CardBits knockerHand, CardBits defenderHand);

// The card the fast policy throws from eleven cards (never `keep`, the card taken from the
// pile), and the deadwood it leaves.
struct Throw {
  int card = -1;
  int deadwood = 0;
};
Throw PolicyThrow(CardBits hand, int keep);

// Whether the fast policy would knock (or go gin) with this deadwood left.
bool PolicyKnocks(int deadwood, int knockLimit);

// Plays the hand out from `seat`'s draw with the fast policy in both seats, and returns the
// hand's points from seat 0's side; 0 for a hand that runs out of stock.
int PlayOut(PlayoutTable table, int seat);

// Ends `seat`'s turn with throwing `card` (the hand holds eleven cards), knocking when asked, and
// plays the rest of the hand out as PlayOut does.
int ThrowAndPlayOut(PlayoutTable table, int seat, int card, bool knock);
