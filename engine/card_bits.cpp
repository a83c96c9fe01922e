#include "engine/card_bits.h"

#include <algorithm>

namespace {

constexpr CardBits kAceRankBits = 0x0008004002001ULL;  // the ace of each suit

int PointsCounted(int id, CardBits free) {
  return (free >> id & 1) != 0 ? 0 : ValueOf(id);
}

// Calls `option` with every meld that holds the lowest card of `rest` and only cards of `rest`.
// Every card below it is settled already, so a run can only start at it and a set only takes
// cards of higher suits.
template <typename Option>
void ForEachMeldOfLowest(CardBits rest, Option&& option) {
  const int id = LowestCard(rest);
  const int rank = RankOf(id);
  CardBits run = BitOf(id);
  for (int next = 1; rank + next <= kCardRanks && (rest >> (id + next) & 1) != 0; ++next) {
    run |= BitOf(id + next);
    if (next >= 2)
      option(run);
  }
  const CardBits same = rest & RankBits(rank) & ~BitOf(id);
  if (CardCount(same) < 2)
    return;
  if (CardCount(same) == 3)
    option(same | BitOf(id));
  for (CardBits left = same; left != 0; left &= left - 1) {
    const CardBits one = left & -left;
    for (CardBits right = left & (left - 1); right != 0; right &= right - 1)
      option(BitOf(id) | one | (right & -right));
  }
}

int Least(CardBits rest, CardBits free) {
  if (rest == 0)
    return 0;
  const int id = LowestCard(rest);
  int best = PointsCounted(id, free) + Least(rest & (rest - 1), free);
  if (best == 0)
    return 0;
  ForEachMeldOfLowest(rest, [&](CardBits meld) {
    if (best > 0)
      best = std::min(best, Least(rest & ~meld, free));
  });
  return best;
}

}  // namespace

int DeadwoodPoints(CardBits cards) {
  int points = 0;
  for (; cards != 0; cards &= cards - 1)
    points += ValueOf(LowestCard(cards));
  return points;
}

int CardId(const CCard& card) {
  const int rank = card.GetRankNumber();
  const auto suit = std::find(kDeckSuits.begin(), kDeckSuits.end(), card.suit);
  if (rank == 0 || suit == kDeckSuits.end())
    return -1;
  return static_cast<int>(suit - kDeckSuits.begin()) * kCardRanks + rank - 1;
}

CardBits BitsOf(const CardList& cards) {
  CardBits bits = 0;
  for (const CCard& card : cards) {
    const int id = CardId(card);
    if (id >= 0)
      bits |= BitOf(id);
  }
  return bits;
}

CardBits RankBits(int rank) {
  return kAceRankBits << (rank - 1);
}

int LeastDeadwood(CardBits cards, CardBits free) {
  return Least(cards, free);
}

CardBits BestMelds(CardBits cards, std::array<CardBits, 4>& melds, int& meldCount) {
  meldCount = 0;
  CardBits deadwood = 0;
  CardBits rest = cards;
  // Walks down the search again, at each step taking a choice that keeps the least deadwood.
  while (rest != 0) {
    const int target = Least(rest, 0);
    const int id = LowestCard(rest);
    CardBits chosen = 0;
    ForEachMeldOfLowest(rest, [&](CardBits meld) {
      if (chosen == 0 && Least(rest & ~meld, 0) == target)
        chosen = meld;
    });
    if (chosen != 0 && meldCount < static_cast<int>(melds.size())) {
      melds[meldCount++] = chosen;
      rest &= ~chosen;
    } else {
      deadwood |= BitOf(id);
      rest &= rest - 1;
    }
  }
  return deadwood;
}

// Throwing a card can lower the hand's least deadwood by at most the card's value: the melds of the
// hand without it are melds of the whole hand. So the cards are tried from the most worth down,
// and the search ends when no card left can beat the best throw found.
LeastDeadwoodThrow ThrowForLeastDeadwood(CardBits hand, CardBits kept) {
  constexpr int kHighestValue = 10;
  CardBits tens = 0;
  for (int rank = kHighestValue; rank <= kCardRanks; ++rank)
    tens |= RankBits(rank);
  const int whole = Least(hand, 0);
  LeastDeadwoodThrow best;
  for (int value = kHighestValue; value >= 1; --value) {
    const CardBits worth = value == kHighestValue ? tens : RankBits(value);
    for (CardBits rest = hand & ~kept & worth; rest != 0; rest &= rest - 1) {
      if (best.card >= 0 && whole - value >= best.deadwood)
        return best;
      const int card = LowestCard(rest);
      const int left = Least(hand & ~BitOf(card), 0);
      if (best.card < 0 || left < best.deadwood)
        best = {card, left};
    }
  }
  return best;
}

bool MeldsWith(CardBits cards, int id) {
  if (CardCount(cards & RankBits(RankOf(id)) & ~BitOf(id)) >= 2)
    return true;
  const int rank = RankOf(id);
  const auto has = [&](int step) {
    const int r = rank + step;
    return r >= 1 && r <= kCardRanks && (cards >> (id + step) & 1) != 0;
  };
  return (has(-1) && (has(-2) || has(1))) || (has(1) && has(2));
}
