#include "reftable/gin_chaser.h"

#include <gtest/gtest.h>

#include <string>

#include "reftable/duel.h"
#include "tests/reftable/table_fixtures.h"

namespace {

// Melds and JD: drawing AD leaves 1 after throwing JD, drawing 8C leaves none.
constexpr const char* kHand = "2H 3H 4H 9S 9H 9C 5C 6C 7C JD";
constexpr const char* kOther = "5H 6H 8H TS JS 2D 3D KD QS 6D";
constexpr const char* kJunk[] = {"KH", "JC", "TD", "KC", "8S", "7D", "QH"};

// The hand in `seat`, at that seat's `turn` of the deal, just after drawing `drawn` from the
// stock. Both upcard offers were passed, and every earlier turn drew a card and threw it back.
GinGame AtTurn(int seat, int turn, const std::string& drawn) {
  const int junk = 2 * (turn - 1) + seat;
  std::string stock;
  for (int i = 0; i < junk; ++i)
    stock += std::string(kJunk[i]) + " ";
  stock += drawn;
  GinGame game = StackedGame(seat == 0 ? Stack(kHand, kOther, "QC", stock)
                                       : Stack(kOther, kHand, "QC", stock));
  game.Pass(0);
  game.Pass(1);
  for (int i = 0; i < junk; ++i) {
    const int mover = game.ToMove();
    game.DrawStock(mover);
    game.Discard(mover, C(kJunk[i]));
  }
  EXPECT_EQ(game.DrawStock(seat), GameError::kNone);
  return game;
}

}  // namespace

TEST(GinChaser, KnocksInItsFirstThreeTurnsAndThenOnlyWithGin) {
  const struct {
    int seat;
    int turn;
    const char* drawn;
    Action expected;
  } cases[] = {
      {0, 1, "AD", Action::Knock(C("JD"))},   {0, 3, "AD", Action::Knock(C("JD"))},
      {0, 4, "AD", Action::Discard(C("JD"))}, {0, 4, "8C", Action::Knock(C("JD"))},
      {1, 3, "AD", Action::Knock(C("JD"))},   {1, 4, "AD", Action::Discard(C("JD"))},
      {1, 4, "8C", Action::Knock(C("JD"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "seat " << c.seat << ", turn " << c.turn << ", " << c.drawn);
    const GinGame game = AtTurn(c.seat, c.turn, c.drawn);
    GinChaser chaser(1);
    EXPECT_EQ(chaser.Decide(game, c.seat), c.expected);
    // The baseline knocks in the same spots whatever the turn.
    BaselineOpponent baseline(1);
    EXPECT_EQ(baseline.Decide(game, c.seat), Action::Knock(C("JD")));
  }
}

TEST(GinChaser, TwoChasersFinishTheirGames) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    GinGame game(GameConfig{.seed = seed}, static_cast<int>(seed % 2));
    GinChaser first(seed * 2), second(seed * 2 + 1);
    DuelTally tally;
    PlayDuelGame(game, first, second, 0, tally);
    EXPECT_EQ(game.GetPhase(), Phase::kGameOver);
    EXPECT_EQ(tally.fallbacks, 0);
  }
}
