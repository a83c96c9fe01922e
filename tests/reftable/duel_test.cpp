#include "reftable/duel.h"

#include <gtest/gtest.h>

#include "reftable/baseline_opponent.h"
#include "tests/reftable/table_fixtures.h"

namespace {

// Checks the table after every move of a game between two baselines.
class CheckedBaseline : public BaselineOpponent {
 public:
  using BaselineOpponent::BaselineOpponent;
  void Observe(const GinGame& game, int seat) override {
    if (seat != 0)
      return;
    // Every card is somewhere, once.
    CardMask all = MaskOf(game.Hand(0)) | MaskOf(game.Hand(1)) | MaskOf(game.DiscardPile());
    const int held =
        static_cast<int>(game.Hand(0).size() + game.Hand(1).size() + game.DiscardPile().size()) +
        game.StockSize();
    EXPECT_EQ(held, kTableDeckSize);
    EXPECT_EQ(CountOf(all) + game.StockSize(), kTableDeckSize);
    // A fresh deal: the last hand's points went to its winner, and the deal moved on if scored.
    if (game.DealNumber() != deal_) {
      if (deal_ != 0) {
        ASSERT_TRUE(game.LastResult());
        const HandResult& result = *game.LastResult();
        int expected[2] = {scores_[0], scores_[1]};
        if (result.end != HandEnd::kVoid)
          expected[result.winner] += result.points;
        EXPECT_EQ(game.Score(0), expected[0]);
        EXPECT_EQ(game.Score(1), expected[1]);
        EXPECT_EQ(game.Dealer(), result.end == HandEnd::kVoid ? dealer_ : 1 - dealer_);
        EXPECT_LT(std::max(game.Score(0), game.Score(1)), 100);
      }
      deal_ = game.DealNumber();
      scores_[0] = game.Score(0);
      scores_[1] = game.Score(1);
      dealer_ = game.Dealer();
    }
  }

 private:
  std::uint64_t deal_ = 0;
  int scores_[2] = {0, 0};
  int dealer_ = -1;
};

}  // namespace

TEST(PlayDuelGame, BaselineGamesFinishWithConsistentScores) {
  DuelTally total;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    GinGame game(GameConfig{.seed = seed,
                            .knockLimitRule =
                                seed % 2 ? KnockLimitRule::kFixed : KnockLimitRule::kFirstUpcard},
                 static_cast<int>(seed % 2));
    CheckedBaseline first(seed * 2);
    BaselineOpponent second(seed * 2 + 1);
    DuelTally tally;
    PlayDuelGame(game, first, second, tally);

    ASSERT_EQ(game.GetPhase(), Phase::kGameOver);
    const int winner = game.GameWinner();
    ASSERT_GE(winner, 0);
    EXPECT_GE(game.Score(winner), 100);
    EXPECT_LT(game.Score(1 - winner), 100);
    EXPECT_EQ(tally.games, 1);
    EXPECT_EQ(tally.wins, winner == 0 ? 1 : 0);
    EXPECT_EQ(tally.netPoints, game.Score(0) - game.Score(1));
    EXPECT_EQ(tally.hands, game.HandsPlayed());
    EXPECT_EQ(tally.gin + tally.knock + tally.undercut + tally.voids, tally.hands);
    EXPECT_EQ(tally.fallbacks, 0);
    EXPECT_GE(tally.discards, tally.hands);
    total.hands += tally.hands;
    total.voids += tally.voids;
  }
  EXPECT_GT(total.hands, 8);
}

TEST(FallbackAction, IsLegalInEveryPhase) {
  GinGame game =
      StackedGame(Stack("2H 3H 4H 9S 9D KC QC 7S 5D AC", "5H 6H 8H TS JS 2D 3D KD QS 6D", "8C"));
  EXPECT_EQ(FallbackAction(game, 0), Action::Pass());
  game.Pass(0);
  EXPECT_EQ(FallbackAction(game, 1), Action::Pass());
  game.Pass(1);
  EXPECT_EQ(FallbackAction(game, 0), Action::DrawStock());
  game.DrawStock(0);
  EXPECT_EQ(game.Check(0, FallbackAction(game, 0)), GameError::kNone);
  // The highest deadwood card is KH, just taken: a nine goes instead.
  game = StackedGame(Stack("2H 3H 4H 9S 9D 8C 7S 5D AC 6S", "5H 6H 8H TS JS 2D 3D KD QS 6D", "KH"));
  game.TakeUpcard(0);
  EXPECT_EQ(FallbackAction(game, 0), Action::Discard(C("9D")));
  // Everything melded but the card just taken: the throw that leaves least.
  game = StackedGame(Stack("2H 3H 4H 9S 9H 9C 5C 6C 7C 8C", "5H 6H 8H TS JS 2D 3D KD QS 6D", "KC"));
  game.TakeUpcard(0);
  EXPECT_EQ(game.Check(0, FallbackAction(game, 0)), GameError::kNone);
  EXPECT_NE(FallbackAction(game, 0).card, C("KC"));
}

TEST(WilsonInterval, KnownValues) {
  const Interval half = WilsonInterval(50, 100);
  EXPECT_NEAR(half.low, 0.4038, 1e-4);
  EXPECT_NEAR(half.high, 0.5962, 1e-4);
  const Interval none = WilsonInterval(0, 10);
  EXPECT_NEAR(none.low, 0.0, 1e-9);
  EXPECT_NEAR(none.high, 0.2775, 1e-4);
}
