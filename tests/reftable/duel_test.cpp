#include "reftable/duel.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "reftable/baseline_opponent.h"
#include "tests/reftable/table_fixtures.h"

namespace {

// Checks the table after every move of a game between two baselines, and keeps how each hand
// ended.
class CheckedBaseline : public BaselineOpponent {
 public:
  using BaselineOpponent::BaselineOpponent;
  void Observe(const GinGame& game, int /*seat*/) override {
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
        results_.push_back(result);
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

  std::optional<Action> Decide(const GinGame& game, int seat) override {
    std::optional<Action> action = BaselineOpponent::Decide(game, seat);
    if (game.GetPhase() == Phase::kDraw && action && action->kind == ActionKind::kTakeUpcard)
      ++pileTakes_;
    return action;
  }
  int PileTakes() const { return pileTakes_; }

  // The hands seen ended, the game's last one added once the game is over.
  std::vector<HandResult> Results(const GinGame& game) const {
    std::vector<HandResult> results = results_;
    results.push_back(*game.LastResult());
    return results;
  }

 private:
  std::uint64_t deal_ = 0;
  int scores_[2] = {0, 0};
  int dealer_ = -1;
  int pileTakes_ = 0;  // the other seat's throws taken from the pile
  std::vector<HandResult> results_;
};

// The hand ends a tally counts for the seat, told by who knocked.
DuelTally HandEnds(const std::vector<HandResult>& results, int seat) {
  DuelTally ends;
  for (const HandResult& result : results) {
    const bool knocked = result.knocker == seat;
    switch (result.end) {
      case HandEnd::kGin:
        ++(knocked ? ends.ginMade : ends.ginSuffered);
        break;
      case HandEnd::kKnock:
        ++(knocked ? ends.knockMade : ends.knockSuffered);
        break;
      case HandEnd::kUndercut:
        ++(knocked ? ends.undercutSuffered : ends.undercutMade);
        break;
      case HandEnd::kVoid:
        ++ends.voids;
        break;
    }
  }
  return ends;
}

}  // namespace

TEST(PlayDuelGame, BaselineGamesFinishWithConsistentScoresCountedForTheTestedSeat) {
  DuelTally total;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    GinGame game(GameConfig{.seed = seed,
                            .knockLimitRule =
                                seed % 2 ? KnockLimitRule::kFixed : KnockLimitRule::kFirstUpcard},
                 static_cast<int>(seed % 2));
    const int testedSeat = static_cast<int>(seed / 2 % 2);
    CheckedBaseline tested(seed * 2);
    CheckedBaseline opponent(seed * 2 + 1);
    DuelTally tally;
    PlayDuelGame(game, tested, opponent, testedSeat, tally);

    ASSERT_EQ(game.GetPhase(), Phase::kGameOver);
    const int winner = game.GameWinner();
    ASSERT_GE(winner, 0);
    EXPECT_GE(game.Score(winner), 100);
    EXPECT_LT(game.Score(1 - winner), 100);
    EXPECT_EQ(tally.games, 1);
    EXPECT_EQ(tally.wins, winner == testedSeat ? 1 : 0);
    EXPECT_EQ(tally.netPoints, game.Score(testedSeat) - game.Score(1 - testedSeat));
    EXPECT_EQ(tally.hands, game.HandsPlayed());
    const DuelTally ends = HandEnds(tested.Results(game), testedSeat);
    EXPECT_EQ(tally.ginMade, ends.ginMade);
    EXPECT_EQ(tally.ginSuffered, ends.ginSuffered);
    EXPECT_EQ(tally.knockMade, ends.knockMade);
    EXPECT_EQ(tally.knockSuffered, ends.knockSuffered);
    EXPECT_EQ(tally.undercutMade, ends.undercutMade);
    EXPECT_EQ(tally.undercutSuffered, ends.undercutSuffered);
    EXPECT_EQ(tally.voids, ends.voids);
    EXPECT_EQ(tally.fallbacks, 0);
    EXPECT_GE(tally.discards, tally.hands);
    EXPECT_EQ(tally.pileTakesMade, tested.PileTakes());
    EXPECT_EQ(tally.pileTakesSuffered, opponent.PileTakes());
    total += tally;
  }
  EXPECT_GT(total.hands, 8);
  // The seeds bring gins and undercuts on both sides, so the sides are told apart.
  EXPECT_GT(total.ginMade * total.ginSuffered, 0);
  EXPECT_GT(total.undercutMade * total.undercutSuffered, 0);
  EXPECT_GT(total.pileTakesMade * total.pileTakesSuffered, 0);
}

namespace {

// Where a player first sat, what it was dealt and who dealt.
struct FirstLook {
  int seat = -1;
  std::vector<TableCard> hand;
  int dealer = -1;
};

class LookingBaseline : public BaselineOpponent {
 public:
  LookingBaseline(std::uint64_t seed, std::vector<FirstLook>& looks)
      : BaselineOpponent(seed), looks_(looks) {}
  void Observe(const GinGame& game, int seat) override {
    if (!looked_ && game.ToMove() == seat) {
      looks_.push_back({seat, game.Hand(seat), game.Dealer()});
      looked_ = true;
    }
  }

 private:
  std::vector<FirstLook>& looks_;
  bool looked_ = false;
};

}  // namespace

TEST(PlayDuelPair, DealsTheSameCardsWithTheSeatsSwapped) {
  std::vector<FirstLook> tested, opponent;
  const PlayerMaker testedMaker = [&] { return std::make_unique<LookingBaseline>(3, tested); };
  const PlayerMaker opponentMaker = [&] { return std::make_unique<LookingBaseline>(4, opponent); };
  DuelTally tally;
  PlayDuelPair(GameConfig{.seed = 21}, 1, testedMaker, opponentMaker, tally);

  ASSERT_EQ(tested.size(), 2u);
  ASSERT_EQ(opponent.size(), 2u);
  EXPECT_EQ(tested[0].seat, 0);
  EXPECT_EQ(tested[1].seat, 1);
  EXPECT_EQ(opponent[0].seat, 1);
  EXPECT_EQ(opponent[1].seat, 0);
  EXPECT_EQ(tested[1].hand, opponent[0].hand);
  EXPECT_EQ(opponent[1].hand, tested[0].hand);
  for (const auto& looks : {tested, opponent}) {
    for (const FirstLook& look : looks)
      EXPECT_EQ(look.dealer, 1);
  }
  EXPECT_EQ(tally.games, 2);
  EXPECT_EQ(tally.Pairs(), 1);
  EXPECT_EQ(tally.pairsWon[tally.wins], 1);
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

TEST(PairWinRateInterval, SpreadOfThePairsAsAGameWinRate) {
  const struct {
    std::array<int, 3> pairsWon;
    double low;
    double high;
  } cases[] = {
      // Pairs won 0, 1, 1, 2: mean 1, sd sqrt(2/3), half width 1.96 * sd / 2, all halved.
      {{1, 2, 1}, 0.0999, 0.9001}, {{0, 10, 0}, 0.5, 0.5},  // every pair split: no spread
      {{0, 1, 9}, 0.8520, 1.0},                             // cut at 1
      {{0, 0, 1}, 0.0, 1.0},                                // one pair tells nothing
      {{0, 0, 0}, 0.0, 1.0},
  };
  for (const auto& c : cases) {
    DuelTally tally;
    tally.pairsWon = c.pairsWon;
    const Interval interval = PairWinRateInterval(tally);
    EXPECT_NEAR(interval.low, c.low, 1e-4) << c.pairsWon[0] << c.pairsWon[1] << c.pairsWon[2];
    EXPECT_NEAR(interval.high, c.high, 1e-4) << c.pairsWon[0] << c.pairsWon[1] << c.pairsWon[2];
  }
}
