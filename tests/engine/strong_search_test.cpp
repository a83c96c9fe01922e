#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/search_table.h"

using namespace search_table;

namespace {

SearchInputs Strong(SearchInputs in) {
  in.options.strongEngine = true;
  in.strongBudgetMs = 0;
  return in;
}

const char kGinAfterKingThrown[] = "2S 3S 4S 5D 6D 7D 8D 9H 9C 9S KD";  // KD is slot 10
const char kTenWithNinePair[] = "2S 3S 4S 5D 6D 7D 9H 9C KH QC";

}  // namespace

TEST(StrongSearch, DecidesTheMovesThatNeedNoWeighing) {
  const struct Case {
    const char* name;
    const char* hand;
    std::string record;
    const char* upcard;
    bool upcardOurs;
    Point result0;
    Point result1;
  } cases[] = {
      {"gin is thrown for, without the knock button", kGinAfterKingThrown,
       MakeRecord({kKnockButton, kBrightStrip}), nullptr, false, Slot(10), kNoMove},
      {"gin with the knock limit at zero", kGinAfterKingThrown,
       MakeRecord({kKnockLimitZero, kBrightStrip}), nullptr, false, Slot(10), kNoMove},
      {"a pile card that makes a set and a knock is taken", kTenWithNinePair,
       MakeRecord({kStockPile, kBrightStrip}), "9S", false, kPile, kNoMove},
      {"our own throw is never taken back", kTenWithNinePair,
       MakeRecord({kStockPile, kBrightStrip}), "9S", true, kStock, kNoMove},
      {"a useless first upcard is passed", kTenWithNinePair, MakeRecord({kPassButton, kStockPile}),
       "KS", false, kPassMove, kNoMove},
      {"not our turn to draw", kTenWithNinePair, MakeRecord({kStockPile}), "9S", false, kNoMove,
       kNoMove},
      {"not our turn to throw", kGinAfterKingThrown, MakeRecord({kStockPile}), nullptr, false,
       kNoMove, kNoMove},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchInputs in = Strong(Table(c.hand, c.record));
    if (c.upcard) {
      SetUpcard(in, c.upcard);
      in.deck[DeckIndex(in.upcard)].discardedByMe = c.upcardOurs;
    }
    const SearchOutcome out = SearchOnce(in);
    EXPECT_EQ(out.result0, c.result0);
    EXPECT_EQ(out.result1, c.result1);
    EXPECT_TRUE(out.displayRebuilt);  // the panel's hand comes from the standard search
  }
}

// A knock on 2H 3D 4C (9 points) against playing on for a lower count: weighed by sampling
// whatever the game has shown of the opponent's style, the same seed gives the same move, and a
// time budget still ends with a move.
TEST(StrongSearch, WeighsAKnockBySamplingAndRepeatsForTheSameSeed) {
  for (const double knocksEarly : {0.5, 0.9, 0.1}) {
    SCOPED_TRACE(knocksEarly);
    SearchInputs in =
        Strong(Table("2S 3S 4S 5D 6D 7D 8D 2H 4C 3D TH", MakeRecord({kKnockButton, kBrightStrip})));
    in.opponentTaken = Cards("5C");
    in.opponentDiscards = Cards("QD 9H");
    in.discardHistory = Cards("QD 9H");
    in.opponentKnocksEarly = knocksEarly;
    const SearchOutcome first = SearchOnce(in, 7);
    EXPECT_TRUE(first.result0 == kKnock || first.result0.y == Slot(0).y) << first.result0.x;
    for (int again = 0; again < 3; ++again) {
      const SearchOutcome repeat = SearchOnce(in, 7);
      EXPECT_EQ(repeat.result0, first.result0);
      EXPECT_EQ(repeat.result1, first.result1);
    }
    in.strongBudgetMs = 1;
    EXPECT_NE(SearchOnce(in, 7).result0, kNoMove);
  }
}

// A knock on a single ace: against a player plainly knocking as soon as it can we hold out for
// gin and its knock into our undercut; against one plainly holding out for gin we knock.
TEST(StrongSearch, KnocksOnlyAgainstAPlayerNotKnockingEarly) {
  const struct Case {
    double knocksEarly;
    bool knocks;
  } cases[] = {{0.9, false}, {0.65, false}, {0.1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.knocksEarly);
    SearchInputs in = Strong(Table("2S 3S 4S 5D 6D 7D 9H 9C 9S AH KC",
                                   MakeRecord({kKnockButton, kBrightStrip, kStockPile})));
    in.opponentKnocksEarly = c.knocksEarly;
    for (const unsigned seed : {3u, 7u})
      EXPECT_EQ(SearchOnce(in, seed).result0 == kKnock, c.knocks) << "seed " << seed;
  }
}

// Eight throws go into the rounds of weighing; the round that keeps the better half must end on
// a high card that breaks nothing, never on a card out of a meld.
TEST(StrongSearch, WeighsTheThrowsDownToOneThatBreaksNoMeld) {
  const SearchInputs in = Strong(Table("2S 3S 4S 5D 6D 7D 8D 9H 9C KH QC",
                                       MakeRecord({kKnockButton, kBrightStrip, kStockPile})));
  for (const unsigned seed : {3u, 7u}) {
    SCOPED_TRACE(seed);
    const SearchOutcome out = SearchOnce(in, seed);
    EXPECT_TRUE(out.result0 == Slot(9) || out.result0 == Slot(10)) << out.result0.x;
    EXPECT_EQ(out.result1, kNoMove);
  }
}

TEST(StrongSearch, LeavesTheStandardMoveForAHandReadWithACardTwice) {
  SearchInputs standard =
      Table("2S 2S 4S 5D 6D 7D 9H 9C KH QC", MakeRecord({kStockPile, kBrightStrip}));
  SetUpcard(standard, "KS");
  const SearchOutcome expected = SearchOnce(standard);
  const SearchOutcome strong = SearchOnce(Strong(standard));
  EXPECT_EQ(strong.result0, expected.result0);
  EXPECT_EQ(strong.result1, expected.result1);
}

// Each game option binds the strong engine's own search, on the moves where it decides: the
// same hands without the option give the moves struck out here.
TEST(StrongSearch, FollowsTheGameOptions) {
  enum class Option { kAcesHigh, kPlayForGin, kUnderknock, kBlockOpponent };
  const struct Case {
    const char* name;
    Option option;
    const char* hand;
    const char* upcard;  // the pile card offered to a hand of ten
    const char* marked;  // the help list
    std::vector<Point> allowed;
  } cases[] = {
      {"high aces: the ace after a king melds, so a nine goes",
       Option::kAcesHigh,
       "QH KH AH 2S 3S 4S 5D 6D 7D 9C 9S",
       nullptr,
       "",
       {kKnock, Slot(9), Slot(10)}},
      {"high aces never turn the corner: K A 2 is no run",
       Option::kAcesHigh,
       "KH 2H AS 5C 6C 7C 8D 8S 8H 9D",
       "AH",
       "",
       {kStock}},
      {"high aces: an ace left over is too much to knock on",
       Option::kAcesHigh,
       "2S 3S 4S 5D 6D 7D 9H 9C 9S AH KC",
       nullptr,
       "",
       {Slot(9), Slot(10)}},
      {"gin only: no knock on a single ace",
       Option::kPlayForGin,
       "2S 3S 4S 5D 6D 7D 9H 9C 9S AH KC",
       nullptr,
       "",
       {Slot(9), Slot(10)}},
      {"undercuts only: no knock on a single ace",
       Option::kUnderknock,
       "2S 3S 4S 5D 6D 7D 9H 9C 9S AH KC",
       nullptr,
       "",
       {Slot(9), Slot(10)}},
      {"undercuts only: one card from gin stays there",
       Option::kUnderknock,
       "2S 3S 4S 5D 6D 7D 8D 9H 9C 9S KC",
       nullptr,
       "",
       {Slot(3), Slot(6)}},
      {"undercuts only: gin with all eleven melded still goes",
       Option::kUnderknock,
       "2S 3S 4S 5D 6D 7D 8D 9H 9C 9S 9D",
       nullptr,
       "",
       {Slot(3), Slot(6), Slot(7), Slot(8), Slot(9), Slot(10)}},
      {"the cards that might help are kept while others may go",
       Option::kBlockOpponent,
       "2S 3S 4S 5D 6D 7D 8D 9H 9C KH QC",
       nullptr,
       "KH QC",
       {Slot(3), Slot(6), Slot(7), Slot(8)}},
      {"a marked card may still go gin",
       Option::kBlockOpponent,
       kGinAfterKingThrown,
       nullptr,
       "KD",
       {Slot(10)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchInputs in = Strong(Table(c.hand, MakeRecord({kKnockButton, kBrightStrip, kStockPile})));
    if (c.upcard) {
      in.record = MakeRecord({kBrightStrip, kStockPile});
      SetUpcard(in, c.upcard);
    }
    in.helpList = Cards(c.marked);
    in.options.acesHigh = c.option == Option::kAcesHigh;
    in.options.playforGin = c.option == Option::kPlayForGin;
    in.options.underknock = c.option == Option::kUnderknock;
    in.options.blockOpponent = c.option == Option::kBlockOpponent;
    for (const unsigned seed : {3u, 7u}) {
      const SearchOutcome out = SearchOnce(in, seed);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), out.result0), c.allowed.end())
          << "seed " << seed << ": " << out.result0.x << "," << out.result0.y;
    }
  }
}
