#include "tools/tavlo_lab/engine_seat.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
