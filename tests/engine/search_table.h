#pragma once

#include <string>

#include "engine/engine.h"
#include "tests/engine/test_cards.h"

// A table for one move search: the hand in its slots, the record, the click points.
namespace search_table {

inline constexpr Point kStock{464, 295};
inline constexpr Point kKnock{742, 557};
inline constexpr Point kPile{554, 254};

// Hand card k at (266 + 40k, 398), as on a table whose origin is (100, 50).
inline Point Slot(int k) {
  return {266 + 40 * k, 398};
}

inline SearchInputs Table(const std::string& hand,
                          const std::string& record = std::string(31, '.')) {
  SearchInputs in;
  in.hand = Cards(hand);
  for (int k = 0; k < static_cast<int>(in.hand.size()); ++k) {
    in.hand[k].x = Slot(k).x;
    in.hand[k].y = Slot(k).y;
    CCard& entry = in.deck[DeckIndex(in.hand[k])];
    entry.inHand = entry.beenInHand = 1;
  }
  in.record = record;
  in.knockLimit = 10;
  in.stockPoint = kStock;
  in.knockPoint = kKnock;
  return in;
}

inline void SetUpcard(SearchInputs& in, const char* card) {
  in.upcard = CCard(card[0], card[1], kPile.x, kPile.y);
}

inline SearchOutcome SearchOnce(const SearchInputs& in, unsigned seed = 1) {
  RandomSource random(FixedSeed(seed));
  random.SeedWithTime();
  return Engine::Search(in, random);
}

}  // namespace search_table
