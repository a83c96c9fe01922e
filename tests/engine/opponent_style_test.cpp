#include "engine/opponent_style.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

double OddsAfter(const std::vector<HandOver>& hands) {
  OpponentStyle style;
  for (const HandOver& hand : hands)
    style.AddHand(hand);
  return style.KnocksEarlyOdds();
}

}  // namespace

TEST(OpponentStyle, TellsAKnockEarlyPlayerFromAGinHolderByTheHandsItPlayed) {
  const HandOver lateOut{true, 6};
  const HandOver heldLong{false, 10};
  const struct Case {
    const char* name;
    std::vector<HandOver> hands;
    int side;  // +1 knocks early, -1 holds for gin, 0 nothing known
  } cases[] = {
      {"no hand finished yet", {}, 0},
      {"going out in the first turns, as both do", {{true, 2}, {true, 3}}, 0},
      {"a hand the user ended before the opponent's fourth turn", {{false, 3}}, 0},
      {"going out after the first turns", {lateOut}, +1},
      {"ten turns played without going out", {heldLong}, -1},
      {"a late end on the opponent's turn may be the stock running out", {{true, 12}}, 0},
      {"one late knock outweighs a short hand held", {lateOut, {false, 6}}, +1},
      {"the evidence is bounded: a new opponent's ways show within a few hands",
       {lateOut, lateOut, lateOut, lateOut, lateOut, lateOut, lateOut, lateOut, lateOut, lateOut,
        heldLong, heldLong, heldLong, heldLong, heldLong},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double odds = OddsAfter(c.hands);
    if (c.side > 0)
      EXPECT_GT(odds, 0.6);
    else if (c.side < 0)
      EXPECT_LT(odds, 0.4);
    else
      EXPECT_DOUBLE_EQ(odds, 0.5);
  }
}
