#include "engine/hand_playout.h"

#include "engine/outs_throw.h"

namespace {

constexpr int kGinBonus = 25;
constexpr int kUndercutBonus = 25;
constexpr int kVoidStock = 2;  // a throw that leaves this many cards in the stock ends the hand
// Two players taking each other's throws from the pile could go round for ever; a hand that has
// not ended after this many turns counts as a draw.
constexpr int kMaxTurns = 80;

// The defender's cards that fit on the knocker's melds, laying off one after another.
CardBits LayableCards(CardBits defender, const std::array<CardBits, 4>& melds, int meldCount) {
  CardBits layable = 0;
  for (int i = 0; i < meldCount; ++i) {
    const CardBits meld = melds[i];
    const int low = LowestCard(meld);
    const CardBits sameRank = RankBits(RankOf(low));
    if ((meld & ~sameRank) == 0) {
      layable |= defender & sameRank & ~meld;  // the fourth card of a set
      continue;
    }
    const CardBits suit = kSuitCards << (SuitOf(low) * kCardRanks);
    CardBits run = meld;
    for (;;) {
      const CardBits ends = ((run << 1) | (run >> 1)) & suit & defender & ~run;
      if (ends == 0)
        break;
      run |= ends;
    }
    layable |= run & ~meld;
  }
  return layable;
}

// Moves `card` from the seat's hand to the top of the pile.
void Throw(PlayoutTable& table, int seat, int card) {
  table.hands[seat] &= ~BitOf(card);
  table.pileTop = card;
  table.discarded |= BitOf(card);
}

// The seat's turn from its draw to its throw: the policy's draw and throw, and gin when the
// throw leaves no deadwood. Returns true when the hand ended, with its points in `points`.
bool PlayTurn(PlayoutTable& table, int seat, int& points) {
  CardBits& hand = table.hands[seat];
  CardBits taken = 0;  // never thrown back in the same turn
  if (table.pileTop >= 0 && MeldsWith(hand, table.pileTop)) {
    taken = BitOf(table.pileTop);
    hand |= taken;
  } else if (table.stockSize > 0) {
    hand |= BitOf(table.stock[--table.stockSize]);
  } else {
    points = 0;
    return true;
  }
  const LeastDeadwoodThrow chosen = ThrowForLeastDeadwood(hand, taken);
  const bool goesOut = chosen.deadwood <= table.knockAt[seat];
  int thrown = chosen.card;
  if (!goesOut && seat == 1 && table.opponentKeepsOuts) {
    const int keepingOuts = ThrowKeepingOuts(hand, taken, kAllCards & ~hand & ~table.discarded);
    if (keepingOuts >= 0)
      thrown = keepingOuts;
  }
  Throw(table, seat, thrown);
  if (goesOut) {
    points = SettleKnock(seat, hand, table.hands[1 - seat]);
    return true;
  }
  if (table.stockSize <= kVoidStock) {
    points = 0;
    return true;
  }
  return false;
}

// Plays the hand out from `seat`'s draw.
int PlayOut(PlayoutTable table, int seat) {
  int points = 0;
  for (int turn = 0; turn < kMaxTurns; ++turn, seat = 1 - seat) {
    if (PlayTurn(table, seat, points))
      return points;
  }
  return 0;
}

}  // namespace

int SettleKnock(int knocker, CardBits knockerHand, CardBits defenderHand) {
  std::array<CardBits, 4> melds;
  int meldCount = 0;
  const int knockerPoints = DeadwoodPoints(BestMelds(knockerHand, melds, meldCount));
  int knockerScore;
  if (knockerPoints == 0) {
    knockerScore = kGinBonus + LeastDeadwood(defenderHand);
  } else {
    const int defenderPoints =
        LeastDeadwood(defenderHand, LayableCards(defenderHand, melds, meldCount));
    knockerScore = defenderPoints > knockerPoints
                       ? defenderPoints - knockerPoints
                       : -(kUndercutBonus + knockerPoints - defenderPoints);
  }
  return knocker == 0 ? knockerScore : -knockerScore;
}

int ThrowAndPlayOut(PlayoutTable table, int seat, int card, bool knock) {
  Throw(table, seat, card);
  const CardBits hand = table.hands[seat];
  if (knock || LeastDeadwood(hand) == 0)
    return SettleKnock(seat, hand, table.hands[1 - seat]);
  if (table.stockSize <= kVoidStock)
    return 0;
  return PlayOut(table, 1 - seat);
}
