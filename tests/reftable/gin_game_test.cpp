#include "reftable/gin_game.h"

#include <gtest/gtest.h>

#include "reftable/deadwood.h"
#include "tests/reftable/table_fixtures.h"

namespace {

// Seat 0 is the non-dealer in these deals. Its hand holds 2-4H, three nines and 5-7C.
constexpr const char* kMelded = "2H 3H 4H 9S 9H 9C 5C 6C 7C";
constexpr const char* kDealer = "5H 6H 8H TS JS 2D 3D KD QS 6D";

StackedDeal OpeningDeal() {
  return Stack("2H 3H 4H 9S 9D KC QC 7S 5D AC", kDealer, "8C", "JH TH");
}

// Everything a renderer could show, to check that a refused action changed nothing.
struct Snapshot {
  Phase phase;
  int toMove;
  int dealer;
  std::string hands[2];
  std::string pile;
  int stock;
  int scores[2];
  std::optional<TableCard> drawn;

  explicit Snapshot(const GinGame& g)
      : phase(g.GetPhase()),
        toMove(g.ToMove()),
        dealer(g.Dealer()),
        hands{Text(g.Hand(0)), Text(g.Hand(1))},
        pile(Text(g.DiscardPile())),
        stock(g.StockSize()),
        scores{g.Score(0), g.Score(1)},
        drawn(g.DrawnCard()) {}
  bool operator==(const Snapshot& o) const {
    return phase == o.phase && toMove == o.toMove && dealer == o.dealer && hands[0] == o.hands[0] &&
           hands[1] == o.hands[1] && pile == o.pile && stock == o.stock &&
           scores[0] == o.scores[0] && scores[1] == o.scores[1] && drawn == o.drawn;
  }
};

}  // namespace

TEST(GinGame, UpcardIsOfferedToTheNonDealerThenTheDealerThenTheStockIsDrawn) {
  GinGame game = StackedGame(OpeningDeal());
  EXPECT_EQ(game.GetPhase(), Phase::kOfferToNonDealer);
  EXPECT_EQ(game.ToMove(), 0);
  EXPECT_EQ(game.StockSize(), 31);
  EXPECT_EQ(Text(game.Hand(0)), "2H 3H 4H 7S 9S 5D 9D AC QC KC");
  EXPECT_EQ(game.TakeUpcard(1), GameError::kNotYourTurn);

  ASSERT_EQ(game.Pass(0), GameError::kNone);
  EXPECT_EQ(game.GetPhase(), Phase::kOfferToDealer);
  EXPECT_EQ(game.ToMove(), 1);
  ASSERT_EQ(game.Pass(1), GameError::kNone);
  EXPECT_EQ(game.GetPhase(), Phase::kDraw);
  EXPECT_EQ(game.ToMove(), 0);
  EXPECT_EQ(game.Pass(0), GameError::kWrongPhase);
  EXPECT_EQ(game.TakeUpcard(0), GameError::kMustDrawStock);

  ASSERT_EQ(game.DrawStock(0), GameError::kNone);
  // The drawn card waits at the right end until the discard.
  EXPECT_EQ(Text(game.Hand(0)), "2H 3H 4H 7S 9S 5D 9D AC QC KC JH");
  EXPECT_EQ(game.DrawnCard(), C("JH"));
  EXPECT_FALSE(game.DrawnFromPile());
  ASSERT_EQ(game.Discard(0, C("7S")), GameError::kNone);
  EXPECT_EQ(Text(game.Hand(0)), "2H 3H 4H JH 9S 5D 9D AC QC KC");
  EXPECT_EQ(Text(game.DiscardPile()), "8C 7S");

  // The dealer's draw is an ordinary one: the pile's top may be taken.
  EXPECT_EQ(game.ToMove(), 1);
  EXPECT_EQ(game.Check(1, Action::TakeUpcard()), GameError::kNone);
  ASSERT_EQ(game.DrawStock(1), GameError::kNone);
  EXPECT_EQ(game.Discard(1, C("TH")), GameError::kNone);  // a stock card may go straight back
  EXPECT_EQ(game.ToMove(), 0);
}

TEST(GinGame, TheCardTakenFromThePileCannotBeThrownThatTurn) {
  // Taken at the offer by the non-dealer.
  GinGame game = StackedGame(OpeningDeal());
  ASSERT_EQ(game.TakeUpcard(0), GameError::kNone);
  EXPECT_EQ(game.GetPhase(), Phase::kDiscard);
  EXPECT_TRUE(game.DiscardPile().empty());
  EXPECT_EQ(game.Discard(0, C("8C")), GameError::kTakenFromPile);
  EXPECT_EQ(game.Knock(0, C("8C")), GameError::kTakenFromPile);
  ASSERT_EQ(game.Discard(0, C("KC")), GameError::kNone);
  EXPECT_EQ(game.ToMove(), 1);
  EXPECT_EQ(game.GetPhase(), Phase::kDraw);

  // Taken by the dealer after the non-dealer passed, then in an ordinary draw.
  game = StackedGame(OpeningDeal());
  ASSERT_EQ(game.Pass(0), GameError::kNone);
  ASSERT_EQ(game.TakeUpcard(1), GameError::kNone);
  EXPECT_EQ(game.Discard(1, C("8C")), GameError::kTakenFromPile);
  ASSERT_EQ(game.Discard(1, C("KD")), GameError::kNone);
  EXPECT_EQ(game.ToMove(), 0);
  ASSERT_EQ(game.TakeUpcard(0), GameError::kNone);
  EXPECT_EQ(game.Discard(0, C("KD")), GameError::kTakenFromPile);
  EXPECT_EQ(game.Discard(0, C("KC")), GameError::kNone);
}

TEST(GinGame, KnocksOnlyWithinTheLimit) {
  // After drawing AD: melds, JD and AD. Throwing AD leaves 10, throwing JD leaves 1.
  const StackedDeal deal = Stack(std::string(kMelded) + " JD", kDealer, "KS", "AD");
  const struct {
    int limit;
    GameError throwAce;
    GameError throwJack;
  } cases[] = {
      {10, GameError::kNone, GameError::kNone},
      {9, GameError::kAboveKnockLimit, GameError::kNone},
      {0, GameError::kAboveKnockLimit, GameError::kAboveKnockLimit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    GinGame game = StackedGame(deal, {.fixedKnockLimit = c.limit});
    EXPECT_EQ(game.KnockLimit(), c.limit);
    EXPECT_EQ(game.Knock(0, C("AD")), GameError::kWrongPhase);  // not before drawing
    game.Pass(0);
    game.Pass(1);
    ASSERT_EQ(game.DrawStock(0), GameError::kNone);
    EXPECT_EQ(game.Check(0, Action::Knock(C("AD"))), c.throwAce);
    EXPECT_EQ(game.Check(0, Action::Knock(C("JD"))), c.throwJack);
    const Snapshot before(game);
    if (c.throwAce != GameError::kNone) {
      EXPECT_EQ(game.Knock(0, C("AD")), c.throwAce);
      EXPECT_TRUE(Snapshot(game) == before);
    } else {
      ASSERT_EQ(game.Knock(0, C("AD")), GameError::kNone);
      EXPECT_EQ(game.LastResult()->knocker, 0);
      EXPECT_EQ(game.LastResult()->knockerPoints, 10);
      EXPECT_EQ(game.LastResult()->knockDiscard, C("AD"));
    }
  }
}

TEST(GinGame, UpcardKnockLimitTakesTheFirstUpcardsValue) {
  const GameConfig config{.knockLimitRule = KnockLimitRule::kFirstUpcard};
  const struct {
    const char* upcard;
    int limit;
  } cases[] = {{"AH", 0}, {"2S", 2}, {"7D", 7}, {"TC", 10}, {"KC", 10}};
  for (const auto& c : cases) {
    const GinGame game =
        StackedGame(Stack(std::string(kMelded) + " JD", kDealer, c.upcard), config);
    EXPECT_EQ(game.KnockLimit(), c.limit) << c.upcard;
  }

  // An ace: gin only. JD is 10 points, within the usual limit but not this one.
  GinGame game = StackedGame(Stack(std::string(kMelded) + " JD", kDealer, "AH"), config);
  ASSERT_EQ(game.TakeUpcard(0), GameError::kNone);
  EXPECT_EQ(game.Knock(0, C("4H")), GameError::kAboveKnockLimit);
  // A plain discard that leaves no deadwood is gin whatever the limit.
  ASSERT_EQ(game.Discard(0, C("JD")), GameError::kNone);
  ASSERT_TRUE(game.LastResult());
  EXPECT_EQ(game.LastResult()->end, HandEnd::kGin);
  EXPECT_EQ(game.LastResult()->winner, 0);
}

TEST(GinGame, HandIsVoidWhenADiscardLeavesTwoCardsInTheStock) {
  GinGame game(GameConfig{.seed = 5}, 0);
  ASSERT_GT(MinDeadwood(MaskOf(game.Hand(0))), 0);
  ASSERT_GT(MinDeadwood(MaskOf(game.Hand(1))), 0);
  game.Pass(1);
  game.Pass(0);
  int stockAtLastDiscard = -1;
  while (game.GetPhase() == Phase::kDraw) {
    const int seat = game.ToMove();
    ASSERT_EQ(game.DrawStock(seat), GameError::kNone);
    stockAtLastDiscard = game.StockSize();
    ASSERT_EQ(game.Discard(seat, *game.DrawnCard()), GameError::kNone);
  }
  EXPECT_EQ(stockAtLastDiscard, kVoidStock);
  EXPECT_EQ(game.GetPhase(), Phase::kHandOver);
  EXPECT_EQ(game.LastResult()->end, HandEnd::kVoid);
  EXPECT_EQ(game.LastResult()->winner, -1);
  EXPECT_EQ(game.Score(0) + game.Score(1), 0);
  EXPECT_EQ(game.HandsPlayed(), 1);
  // The same dealer deals a void hand again.
  ASSERT_EQ(game.NextHand(), GameError::kNone);
  EXPECT_EQ(game.Dealer(), 0);
  EXPECT_EQ(game.StockSize(), 31);
}

TEST(GinGame, ScoredHandPassesTheDealAndElevenMeldedCardsAreOrdinaryGin) {
  // Seat 0 takes 5H and holds eleven melded cards; it still throws one, and gin scores 25 plus
  // the dealer's 16 (TD 2C 3S AS), nothing more.
  const StackedDeal deal =
      Stack(std::string(kMelded) + " 8C", "JS QS KS 8D 8H 8S TD 2C 3S AS", "5H");
  GinGame game = StackedGame(deal);
  ASSERT_EQ(game.TakeUpcard(0), GameError::kNone);
  ASSERT_EQ(game.Discard(0, C("8C")), GameError::kNone);
  ASSERT_EQ(game.GetPhase(), Phase::kHandOver);
  const HandResult& result = *game.LastResult();
  EXPECT_EQ(result.end, HandEnd::kGin);
  EXPECT_EQ(result.points, 41);
  EXPECT_EQ(game.Score(0), 41);
  EXPECT_EQ(game.Check(0, Action::DrawStock()), GameError::kNotYourTurn);
  ASSERT_EQ(game.NextHand(), GameError::kNone);
  EXPECT_EQ(game.Dealer(), 0);
  EXPECT_EQ(game.ToMove(), 1);
  EXPECT_EQ(game.Score(0), 41);
  EXPECT_EQ(game.HandsPlayed(), 1);
}

TEST(GinGame, GameEndsWhenASeatReachesOneHundred) {
  // Gin against 75 points of deadwood: exactly 100.
  const StackedDeal deal =
      Stack(std::string(kMelded) + " AD", "KH QS JD TC KS QD 9D AS 2C 3S", "5H");
  GinGame game = StackedGame(deal);
  ASSERT_EQ(game.TakeUpcard(0), GameError::kNone);
  ASSERT_EQ(game.Discard(0, C("AD")), GameError::kNone);
  EXPECT_EQ(game.Score(0), 100);
  EXPECT_EQ(game.GetPhase(), Phase::kGameOver);
  EXPECT_EQ(game.GameWinner(), 0);
  EXPECT_EQ(game.ToMove(), -1);
  EXPECT_EQ(game.NextHand(), GameError::kWrongPhase);
  EXPECT_EQ(game.DrawStock(1), GameError::kNotYourTurn);

  ASSERT_EQ(game.NewGame(), GameError::kNone);
  EXPECT_EQ(game.Score(0), 0);
  EXPECT_EQ(game.GameWinner(), -1);
  EXPECT_FALSE(game.LastResult());
  EXPECT_EQ(game.GetPhase(), Phase::kOfferToNonDealer);
}

TEST(GinGame, IllegalActionsAreRefusedAndChangeNothing) {
  GinGame game = StackedGame(OpeningDeal());
  const struct {
    int seat;
    Action action;
    GameError error;
  } atOffer[] = {
      {1, Action::TakeUpcard(), GameError::kNotYourTurn},
      {0, Action::DrawStock(), GameError::kWrongPhase},
      {0, Action::Discard(C("2H")), GameError::kWrongPhase},
      {0, Action::Knock(C("2H")), GameError::kWrongPhase},
      {2, Action::Pass(), GameError::kNoSuchSeat},
      {-1, Action::Pass(), GameError::kNoSuchSeat},
      {0, Action::NextHand(), GameError::kWrongPhase},
  };
  for (const auto& c : atOffer) {
    const Snapshot before(game);
    EXPECT_EQ(game.Apply(c.seat, c.action), c.error) << ErrorText(c.error);
    EXPECT_TRUE(Snapshot(game) == before);
  }

  ASSERT_EQ(game.TakeUpcard(0), GameError::kNone);
  const struct {
    int seat;
    Action action;
    GameError error;
  } atDiscard[] = {
      {0, Action::Discard(C("KS")), GameError::kNotInHand},
      {0, Action::Discard(C("8C")), GameError::kTakenFromPile},
      {0, Action::Knock(C("KC")), GameError::kAboveKnockLimit},
      {0, Action::Pass(), GameError::kWrongPhase},
      {0, Action::TakeUpcard(), GameError::kWrongPhase},
      {0, Action::DrawStock(), GameError::kWrongPhase},
      {1, Action::Discard(C("KD")), GameError::kNotYourTurn},
  };
  for (const auto& c : atDiscard) {
    const Snapshot before(game);
    EXPECT_EQ(game.Apply(c.seat, c.action), c.error) << ErrorText(c.error);
    EXPECT_TRUE(Snapshot(game) == before);
  }
  // The legal moves are the ten throws: no knock at this deadwood, never the taken card.
  const std::vector<Action> legal = game.LegalActions(0);
  EXPECT_EQ(legal.size(), 10u);
  for (const Action& action : legal) {
    EXPECT_EQ(action.kind, ActionKind::kDiscard);
    EXPECT_NE(action.card, C("8C"));
  }
  EXPECT_TRUE(game.LegalActions(1).empty());

  const StackedDeal bad[] = {
      Stack("2H 3H 4H 9S 9D KC QC 7S 5D", kDealer, "8C"),     // nine cards
      Stack("2H 3H 4H 9S 9D KC QC 7S 5D 5H", kDealer, "8C"),  // 5H twice
      Stack("2H 3H 4H 9S 9D KC QC 7S 5D AC", kDealer, "2H"),
      Stack("2H 3H 4H 9S 9D KC QC 7S 5D AC", kDealer, "8C", "9C 9C"),
  };
  for (const StackedDeal& deal : bad)
    EXPECT_EQ(game.StackNextDeal(deal), GameError::kBadDeal);
  EXPECT_EQ(game.NewGame(7), GameError::kNoSuchSeat);
}
