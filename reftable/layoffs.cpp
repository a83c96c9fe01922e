#include "reftable/layoffs.h"

#include <algorithm>

#include "reftable/deadwood.h"

namespace {

// What still fits on one of the knocker's melds.
struct MeldEnds {
  bool run = false;
  int suit = 0;
  int low = 0;   // run: lowest rank; set: the rank
  int high = 0;  // run: highest rank
  int size = 0;

  explicit MeldEnds(CardMask meld) {
    const std::vector<TableCard> cards = CardsOf(meld);
    size = static_cast<int>(cards.size());
    run = cards.front().suit == cards.back().suit;
    suit = cards.front().suit;
    low = cards.front().rank;
    high = cards.back().rank;
  }

  bool Takes(const TableCard& card) const {
    if (run)
      return card.suit == suit && (card.rank == low - 1 || card.rank == high + 1);
    return card.rank == low && size < 4;
  }

  void Add(const TableCard& card) {
    if (run) {
      low = std::min(low, card.rank);
      high = std::max(high, card.rank);
    }
    ++size;
  }
};

}  // namespace

CardMask LayOff(CardMask cards, const std::vector<CardMask>& knockerMelds,
                std::vector<Layoff>* layoffs) {
  std::vector<MeldEnds> ends;
  for (CardMask meld : knockerMelds)
    ends.emplace_back(meld);
  CardMask laidOff = 0;
  for (bool grew = true; grew;) {
    grew = false;
    for (const TableCard& card : CardsOf(cards & ~laidOff)) {
      // A run first: a card that also fits a set is that set's only possible fourth card, and on
      // the run it may open the way for the next one.
      int target = -1;
      for (int m = 0; m < static_cast<int>(ends.size()); ++m) {
        if (ends[m].Takes(card) && (target < 0 || (ends[m].run && !ends[target].run)))
          target = m;
      }
      if (target < 0)
        continue;
      ends[target].Add(card);
      laidOff |= Bit(card);
      if (layoffs)
        layoffs->push_back({card, target});
      grew = true;
    }
  }
  return laidOff;
}

DefenderSettlement SettleDefender(CardMask defenderHand, const std::vector<CardMask>& knockerMelds,
                                  bool layoffsAllowed) {
  DefenderSettlement best;
  best.points = -1;
  ForEachPacking(defenderHand, [&](const std::vector<CardMask>& melds) {
    CardMask rest = defenderHand;
    for (CardMask meld : melds)
      rest &= ~meld;
    if (layoffsAllowed)
      rest &= ~LayOff(rest, knockerMelds, nullptr);
    const int points = PointsOf(rest);
    if (best.points < 0 || points < best.points) {
      best.melds = melds;
      best.deadwood = rest;
      best.points = points;
    }
  });
  if (layoffsAllowed) {
    CardMask outside = defenderHand;
    for (CardMask meld : best.melds)
      outside &= ~meld;
    LayOff(outside, knockerMelds, &best.layoffs);
  }
  return best;
}
