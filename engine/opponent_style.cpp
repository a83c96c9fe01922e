#include "engine/opponent_style.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

void OpponentStyle::AddHand(const HandOver& hand) {
  const int lateTurns = std::max(0, hand.opponentThrows - kEarlyTurns);
  if (!hand.opponentWentOut)
    logOdds_ += kTurnHeld * lateTurns;
  else if (hand.opponentThrows < kStockRunningLow && lateTurns > 0)
    logOdds_ += kLateOut;
  logOdds_ = std::clamp(logOdds_, -kMostSure, kMostSure);
}

double OpponentStyle::KnocksEarlyOdds() const {
  return 1 / (1 + std::exp(-logOdds_));
}
