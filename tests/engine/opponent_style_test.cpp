#include "engine/opponent_style.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/test_cards.h"

namespace {

OpponentStyle StyleAfter(const std::vector<HandOver>& hands) {
  OpponentStyle style;
  for (const HandOver& hand : hands)
    style.AddHand(hand);
  return style;
}

// `side`: +1 for odds above `before` by more than `margin`, -1 below by more, 0 for `before`.
void ExpectSide(double odds, double before, int side, double margin) {
  if (side > 0)
    EXPECT_GT(odds, before + margin);
  else if (side < 0)
    EXPECT_LT(odds, before - margin);
  else
    EXPECT_DOUBLE_EQ(odds, before);
}

}  // namespace

// A new opponent is first taken to knock as soon as it can, as most players do, though not so
// surely that hands held long do not soon undo it.
TEST(OpponentStyle, TellsAKnockEarlyPlayerFromAGinHolderByTheHandsItPlayed) {
  const double firstGuess = OpponentStyle{}.KnocksEarlyOdds();
  EXPECT_GT(firstGuess, OpponentStyle::kPlainOdds);
  const HandOver lateOut{true, 6, {}};
  const HandOver heldLong{false, 10, {}};
  const struct Case {
    const char* name;
    std::vector<HandOver> hands;
    int side;  // against the first guess: +1 knocks early, -1 holds for gin, 0 nothing known
  } cases[] = {
      {"no hand finished yet", {}, 0},
      {"going out in the first turns, as both do", {{true, 2, {}}, {true, 3, {}}}, 0},
      {"a hand the user ended before the opponent's fourth turn", {{false, 3, {}}}, 0},
      {"going out after the first turns", {lateOut}, +1},
      {"ten turns played without going out", {heldLong}, -1},
      {"a late end on the opponent's turn may be the stock running out", {{true, 12, {}}}, 0},
      {"one late knock outweighs a short hand held", {lateOut, {false, 6, {}}}, +1},
      {"the evidence is bounded: a new opponent's ways show within a few hands",
       {lateOut, lateOut, lateOut, lateOut, lateOut, lateOut, lateOut, lateOut, lateOut, lateOut,
        heldLong, heldLong, heldLong, heldLong, heldLong},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSide(StyleAfter(c.hands).KnocksEarlyOdds(), firstGuess, c.side, 0.05);
  }
  // unsure again after one such hand
  EXPECT_LT(StyleAfter({heldLong}).KnocksEarlyOdds(), OpponentStyle::kPlainOdds);
}

// The opponent's first throws of a deal tell how it throws: a card worth 10 this early is what a
// player throwing its highest unmatched card nearly always has to throw; lower ones come from a
// player keeping ways to meld. The deal's first upcard, which nobody chose, tells nothing.
TEST(OpponentStyle, TellsAPlayerKeepingWaysToMeldByItsEarlyThrows) {
  const HandOver highThrows{false, 5, Cards("4H KS QD JC TH 3C")};
  const HandOver lowThrows{false, 5, Cards("4H 8S 9D 7C 5H 3C")};
  const struct Case {
    const char* name;
    std::vector<HandOver> hands;
    const char* dealThrows;
    int side;  // +1 keeps ways to meld, -1 throws its highest, 0 nothing known
  } cases[] = {
      {"nothing thrown yet", {}, "", 0},
      {"only the deal's first upcard", {}, "2D", 0},
      {"finished hands of high early throws", {highThrows, highThrows, highThrows}, "", -1},
      {"finished hands of low early throws", {lowThrows, lowThrows}, "", +1},
      {"the deal's own throws count before it ends", {}, "QH 7S 8D", +1},
      {"a misread card tells nothing", {}, "QH ?? ??", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSide(StyleAfter(c.hands).KeepsOutsOdds(Cards(c.dealThrows)), 0.5, c.side, 0.2);
  }
}
