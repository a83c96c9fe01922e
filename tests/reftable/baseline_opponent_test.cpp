#include "reftable/baseline_opponent.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "reftable/deadwood.h"
#include "tests/reftable/table_fixtures.h"

namespace {

constexpr const char* kMelded = "2H 3H 4H 9S 9H 9C 5C 6C 7C";
constexpr const char* kOther = "5H 6H 8H TS JS 2D 3D KD QS 6D";

}  // namespace

TEST(BaselineOpponent, TakesTheFaceUpCardOnlyWhenItFormsAMeld) {
  const struct {
    const char* hand;
    const char* upcard;
    bool takes;
  } cases[] = {
      {"AS 2S 7H 8D JC QD KH 4C 4D 9S", "3S", true},   // ends a run
      {"AS 3S 7H 8D JC QD KH 4C 4D 9S", "2S", true},   // fills a run's gap
      {"AS 3S 7H 8D JC QD KH 4C 4D 9S", "4H", true},   // a set of three
      {"AS 3S 7H 8D JC QD KH 4C 4D 9S", "9C", false},  // a pair only
      {"AS 3S 7H 8D JC QD KH 4C 4D 9S", "QC", false},  // next to JC but a suit apart from QD
      {"AS 3S 7H 8D JC QD KH 4C 4D 9S", "AD", false},  // cheap, but no meld
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upcard);
    // As the non-dealer at the first offer ...
    GinGame game = StackedGame(Stack(c.hand, kOther, c.upcard));
    BaselineOpponent opponent(1);
    EXPECT_EQ(opponent.Decide(game, 0), c.takes ? Action::TakeUpcard() : Action::Pass());
    // ... and as the dealer facing the same card thrown in an ordinary turn.
    GinGame later = StackedGame(Stack(kOther, c.hand, "KS", c.upcard));
    ASSERT_EQ(later.Pass(0), GameError::kNone);
    ASSERT_EQ(later.Pass(1), GameError::kNone);
    ASSERT_EQ(later.DrawStock(0), GameError::kNone);
    ASSERT_EQ(later.Discard(0, C(c.upcard)), GameError::kNone);
    EXPECT_EQ(opponent.Decide(later, 1), c.takes ? Action::TakeUpcard() : Action::DrawStock());
  }
}

TEST(BaselineOpponent, KnocksAsSoonAsTheDeadwoodIsWithinTheLimit) {
  // Melds and JD; the stock's top card decides what is left after throwing JD.
  const struct {
    const char* drawn;
    int limit;
    Action expected;
  } cases[] = {
      {"AD", 10, Action::Knock(C("JD"))},  // 1 left
      {"AD", 0, Action::Discard(C("JD"))},
      {"8C", 0, Action::Knock(C("JD"))},  // nothing left: gin
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drawn);
    GinGame game = StackedGame(Stack(std::string(kMelded) + " JD", kOther, "QC", c.drawn),
                               {.fixedKnockLimit = c.limit});
    game.Pass(0);
    game.Pass(1);
    ASSERT_EQ(game.DrawStock(0), GameError::kNone);
    BaselineOpponent opponent(3);
    EXPECT_EQ(opponent.Decide(game, 0), c.expected);
  }
}

TEST(BaselineOpponent, BreaksTiesAtRandom) {
  // After taking 4C for the set of fours, KS and KC are equally the worst card.
  std::set<std::string> thrown;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    GinGame game = StackedGame(Stack("2H 3H 5S 6S 7S 4S 4D KS KC 9C", kOther, "4C"));
    BaselineOpponent opponent(seed);
    ASSERT_EQ(opponent.Decide(game, 0), Action::TakeUpcard());
    game.TakeUpcard(0);
    const std::optional<Action> action = opponent.Decide(game, 0);
    ASSERT_TRUE(action);
    thrown.insert(TableCardText(action->card));
  }
  EXPECT_EQ(thrown, (std::set<std::string>{"KS", "KC"}));
}

TEST(BaselineOpponent, NeverRepeatsADrawAndThrowOfTheSameHand) {
  GinGame game = StackedGame(Stack("2H 3H 5S 6S 7S 4S 4D KS KC 9C", kOther, "4C"));
  const GinGame beforeTaking = game;
  BaselineOpponent opponent(9);
  ASSERT_EQ(opponent.Decide(game, 0), Action::TakeUpcard());
  game.TakeUpcard(0);
  // Asked again and again in the same spot, it throws each of the other ten cards once.
  std::set<std::string> thrown;
  for (int i = 0; i < 10; ++i) {
    const std::optional<Action> action = opponent.Decide(game, 0);
    ASSERT_TRUE(action);
    EXPECT_NE(action->card, C("4C"));
    thrown.insert(TableCardText(action->card));
  }
  EXPECT_EQ(thrown.size(), 10u);
  // With every throw after 4C used up, 4C is no longer worth taking in this hand ...
  EXPECT_EQ(opponent.Decide(beforeTaking, 0), Action::Pass());
  // ... but a new deal starts afresh.
  ASSERT_EQ(game.StackNextDeal(Stack("2H 3H 5S 6S 7S 4S 4D KS KC 9C", kOther, "4C")),
            GameError::kNone);
  game.NewGame(1);
  EXPECT_EQ(opponent.Decide(game, 0), Action::TakeUpcard());
}

TEST(BaselineOpponent, ThrowsACardLeavingTheLeastDeadwoodThroughoutWholeGames) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    GinGame game(GameConfig{.seed = seed});
    BaselineOpponent players[2] = {BaselineOpponent(seed * 10), BaselineOpponent(seed * 10 + 1)};
    std::set<std::pair<int, int>> used;
    std::uint64_t deal = 0;
    while (game.GetPhase() != Phase::kGameOver) {
      if (game.GetPhase() == Phase::kHandOver) {
        game.NextHand();
        continue;
      }
      if (game.DealNumber() != deal) {
        deal = game.DealNumber();
        used.clear();
      }
      const int seat = game.ToMove();
      const std::optional<Action> action = players[seat].Decide(game, seat);
      ASSERT_TRUE(action);
      if (game.GetPhase() == Phase::kDiscard) {
        const TableCard drawn = *game.DrawnCard();
        const CardMask held = MaskOf(game.Hand(seat));
        int least = INT_MAX;
        for (const TableCard& card : game.Hand(seat)) {
          if (!(game.DrawnFromPile() && card == drawn) && !used.count({drawn.Id(), card.Id()}))
            least = std::min(least, MinDeadwood(held & ~Bit(card)));
        }
        EXPECT_EQ(MinDeadwood(held & ~Bit(action->card)), least);
        EXPECT_EQ(action->kind == ActionKind::kKnock, least <= game.KnockLimit());
        used.insert({drawn.Id(), action->card.Id()});
      }
      ASSERT_EQ(game.Apply(seat, *action), GameError::kNone);
    }
  }
}
