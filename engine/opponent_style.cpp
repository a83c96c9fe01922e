#include "engine/opponent_style.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/card_bits.h"

namespace {

// A player holding out for gin still knocks in its first turns, when a knock is worth most:
// those turns tell nothing.
constexpr int kEarlyTurns = 3;
// Going out after those turns: a knock-early player does so in most hands, a gin-holder only
// with a gin.
constexpr double kLateOut = 1.2;
// Each turn after the first few that the opponent played without going out: a knock-early
// player goes out in about one of eight such turns.
constexpr double kTurnHeld = -0.13;
// From this throw on, a hand ending on the opponent's turn is as likely its gin as the stock
// running low (the deal's reads do not count the stock): no evidence either way.
constexpr int kStockRunningLow = 11;
constexpr double kMostSure = 4.0;

// The opponent's first three throws of a deal (after the deal's first upcard, which nobody
// chose), by value: 10, 8 or 9, 7 or less. A player that always throws its highest unmatched
// card still holds one worth 10 this early in nearly every deal; one that keeps ways to meld
// throws a lower card now and then. Natural logarithms of how much likelier each is for the
// player keeping outs, as measured over some eight hundred deals against each kind.
constexpr int kEarlyThrows = 3;
constexpr std::array<std::array<double, 3>, kEarlyThrows> kThrowValueEvidence{{
    {-0.18, 1.25, 2.5},
    {-0.32, 0.9, 1.4},
    {-0.24, 0.28, 1.0},
}};

}  // namespace

void OpponentStyle::AddHand(const HandOver& hand) {
  const int lateTurns = std::max(0, hand.opponentThrows - kEarlyTurns);
  if (!hand.opponentWentOut)
    logOdds_ += kTurnHeld * lateTurns;
  else if (hand.opponentThrows < kStockRunningLow && lateTurns > 0)
    logOdds_ += kLateOut;
  logOdds_ = std::clamp(logOdds_, -kMostSure, kMostSure);
  throwLogOdds_ =
      std::clamp(throwLogOdds_ + ThrowEvidence(hand.opponentDiscards), -kMostSure, kMostSure);
}

double OpponentStyle::ThrowEvidence(const CardList& opponentDiscards) {
  double evidence = 0;
  const int count = std::min(kEarlyThrows + 1, static_cast<int>(opponentDiscards.size()));
  for (int index = 1; index < count; ++index) {
    const int id = CardId(opponentDiscards[index]);
    if (id < 0)
      continue;
    const int value = ValueOf(id);
    evidence += kThrowValueEvidence[index - 1][value >= 10 ? 0 : value >= 8 ? 1 : 2];
  }
  return evidence;
}

double OpponentStyle::KeepsOutsOdds(const CardList& dealThrows) const {
  const double logOdds =
      std::clamp(throwLogOdds_ + ThrowEvidence(dealThrows), -kMostSure, kMostSure);
  return 1 / (1 + std::exp(-logOdds));
}

double OpponentStyle::KnocksEarlyOdds() const {
  return 1 / (1 + std::exp(-logOdds_));
}
