#include "reftable/duel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "reftable/deadwood.h"

namespace {

void CountHand(const HandResult& result, DuelTally& tally) {
  ++tally.hands;
  switch (result.end) {
    case HandEnd::kGin:
      ++tally.gin;
      break;
    case HandEnd::kKnock:
      ++tally.knock;
      break;
    case HandEnd::kUndercut:
      ++tally.undercut;
      break;
    case HandEnd::kVoid:
      ++tally.voids;
      return;
  }
  tally.netPoints += result.winner == 0 ? result.points : -result.points;
}

}  // namespace

Action FallbackAction(const GinGame& game, int seat) {
  switch (game.GetPhase()) {
    case Phase::kOfferToNonDealer:
    case Phase::kOfferToDealer:
      return Action::Pass();
    case Phase::kDraw:
      return Action::DrawStock();
    default:
      break;
  }
  // The highest card of the best split's deadwood that may be thrown; with none (all melded, or
  // only the card just taken), the throw that leaves the least deadwood.
  const CardMask held = MaskOf(game.Hand(seat));
  const MeldSplit split = BestSplits(held).front();
  const auto mayThrow = [&](const TableCard& card) {
    return game.Check(seat, Action::Discard(card)) == GameError::kNone;
  };
  std::optional<TableCard> pick;
  for (const TableCard& card : CardsOf(split.deadwood)) {
    if (mayThrow(card) && (!pick || card.Value() >= pick->Value()))
      pick = card;
  }
  if (!pick) {
    for (const TableCard& card : game.Hand(seat)) {
      if (mayThrow(card) &&
          (!pick || MinDeadwood(held & ~Bit(card)) < MinDeadwood(held & ~Bit(*pick))))
        pick = card;
    }
  }
  return Action::Discard(*pick);
}

void PlayDuelGame(GinGame& game, TablePlayer& first, TablePlayer& second, DuelTally& tally) {
  TablePlayer* players[kSeats] = {&first, &second};
  for (;;) {
    const Phase phase = game.GetPhase();
    if (phase == Phase::kHandOver || phase == Phase::kGameOver) {
      CountHand(*game.LastResult(), tally);
      if (phase == Phase::kGameOver)
        break;
      game.NextHand();
      continue;
    }
    for (int seat = 0; seat < kSeats; ++seat)
      players[seat]->Observe(game, seat);
    const int seat = game.ToMove();
    const std::optional<Action> wanted = players[seat]->Decide(game, seat);
    const bool throws = game.GetPhase() == Phase::kDiscard;
    if (!wanted || game.Apply(seat, *wanted) != GameError::kNone) {
      ++tally.fallbacks;
      if (game.Apply(seat, FallbackAction(game, seat)) != GameError::kNone)
        throw std::logic_error("the fallback move was refused");
    }
    if (throws)
      ++tally.discards;
  }
  ++tally.games;
  if (game.GameWinner() == 0)
    ++tally.wins;
}

Interval WilsonInterval(int successes, int trials) {
  if (trials <= 0)
    return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = trials;
  const double p = successes / n;
  const double z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}
