#include "tools/tavlo_lab/engine_seat.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "reftable/baseline_opponent.h"
#include "reftable/duel.h"

// Duels play seats on several threads at once: a seat must not draw from, or reseed, the C
// library's one generator, which every thread shares.
TEST(EngineSeat, LeavesTheCLibrarysGeneratorAlone) {
  std::srand(5);
  const int first = std::rand(), second = std::rand();
  std::srand(5);
  EXPECT_EQ(std::rand(), first);

  // A whole game, the strong engine (which draws its own seed) in the other seat.
  GinGame game(GameConfig{.seed = 3}, 1);
  DecisionTimes times;
  EngineSeat standard(7, {}, &times);
  EngineSeat strong(8, {.strong = true});
  DuelTally tally;
  PlayDuelGame(game, standard, strong, 0, tally);
  EXPECT_EQ(tally.fallbacks, 0);
  EXPECT_GE(times.Count(), tally.discards / 2);
  EXPECT_EQ(std::rand(), second);
}

// The strong engine decides from what the screen shows. Dealing the cards it cannot see
// otherwise (the opponent's unshown cards and the stock) changes none of its decisions for the
// same seed, over a whole game against the baseline player.
TEST(EngineSeat, StrongDecisionsDependOnlyOnWhatTheScreenShows) {
  GinGame game(GameConfig{.seed = 12}, 0);
  EngineSeat onTheTable(21, {.strong = true});
  EngineSeat onAnotherDeal(21, {.strong = true});
  BaselineOpponent opponent(5);
  int decisions = 0, handsThatDiffered = 0;
  while (game.GetPhase() != Phase::kGameOver) {
    if (game.GetPhase() == Phase::kHandOver) {
      ASSERT_EQ(game.NextHand(), GameError::kNone);
      continue;
    }
    onTheTable.Observe(game, 0);
    onAnotherDeal.Observe(game, 0);
    std::optional<Action> move;
    if (game.ToMove() == 0) {
      const GinGame other = game.WithHiddenCardsDealtAgain(0, ++decisions);
      handsThatDiffered += other.Hand(1) != game.Hand(1);
      ASSERT_EQ(other.Hand(0), game.Hand(0));
      ASSERT_EQ(other.PileTop(), game.PileTop());
      ASSERT_EQ(other.StockSize(), game.StockSize());
      onAnotherDeal.Observe(other, 0);
      move = onTheTable.Decide(game, 0);
      ASSERT_EQ(move, onAnotherDeal.Decide(other, 0)) << "decision " << decisions;
    } else {
      move = opponent.Decide(game, 1);
    }
    ASSERT_TRUE(move);
    ASSERT_EQ(game.Apply(game.ToMove(), *move), GameError::kNone);
  }
  EXPECT_GT(decisions, 40);
  EXPECT_GT(handsThatDiffered, decisions / 2);
}
