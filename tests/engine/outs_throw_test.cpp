#include "engine/outs_throw.h"

#include <gtest/gtest.h>

#include "tests/engine/test_cards.h"

namespace {

CardBits Bits(const char* text) {
  return BitsOf(Cards(text));
}

}  // namespace

// Aces are low: no king below the ace, no ace above the king.
TEST(OutsThrow, FindsTheCardsThatMeldWithAHand) {
  const struct Case {
    const char* cards;
    const char* melding;
  } cases[] = {
      {"5H 6H", "4H 7H"}, {"AH 3H", "2H"},    {"AH 2H", "3H"}, {"QS KS", "JS"},
      {"9S 9D", "9H 9C"}, {"9S 9D 9C", "9H"}, {"4C 9H", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    EXPECT_EQ(MeldingCards(Bits(c.cards)), Bits(c.melding));
  }
}

// Of KS KD QC 9H 4S beside two runs, throwing the QC keeps both kings' set open, as throwing the
// 9H does, and is worth more; a player throwing for the least deadwood would throw a king.
TEST(OutsThrow, ThrowsTheCardWhoseLossKeepsTheMostWaysToMeld) {
  const char* hand = "2C 3C 4C 5D 6D 7D KS KD QC 9H 4S";
  const struct Case {
    const char* name;
    const char* kept;
    const char* thrown;
  } cases[] = {
      {"the ten-pointer that keeps the pair", "", "QC"},
      {"the card just taken stays: the next one that keeps the pair", "QC", "9H"},
      {"a low card is not thrown while cards worth 3 more are left", "QC 9H", "KS"},
      {"every unmatched card kept", "KS KD QC 9H 4S", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CardBits cards = Bits(hand);
    const int thrown = ThrowKeepingOuts(cards, Bits(c.kept), kAllCards & ~cards);
    const CardList expected = Cards(c.thrown);
    EXPECT_EQ(thrown, expected.empty() ? -1 : CardId(expected.front()));
  }
  EXPECT_EQ(ThrowForLeastDeadwood(Bits(hand)).card, CardId(Cards("KS").front()));
}
