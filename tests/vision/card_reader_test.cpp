#include "vision/card_reader.h"

#include <gtest/gtest.h>

#include "tests/engine/test_cards.h"
#include "tests/vision/card_table_fixture.h"
#include "tests/vision/glyph_fixtures.h"
#include "vision/card_geometry.h"

TEST(CornerCards, PairsOfSymbols) {
  const struct {
    const char* rank;
    const char* suit;
    const char* cards;
    const char* top;
  } cases[] = {
      // A symbol lost on one side is an unknown card, never a card fewer.
      {"7", "H", "7H", "7H"},
      {"1T", "H", "TH", "TH"},
      {"Q", "", "..", ".."},
      {"", "", "", ".."},
      {"K", "", "..", ".."},
      {"A7", "HS", "AH 7S", "AH"},
      {"A7", "H", "..", "AH"},
      {"1", "", "..", ".."},
      // The ten is spelled "1T"; a lone "T" (a Q without its tail) or "1" is no rank.
      {"T", "C", ".C", ".C"},
      {"1", "S", ".S", ".S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rank) + "/" + c.suit);
    const CardList cards = CornerCards(c.rank, c.suit, {5, 6});
    EXPECT_EQ(Texts(cards), c.cards);
    for (const CCard& card : cards)
      EXPECT_EQ((Point{card.x, card.y}), (Point{5, 6}));
    EXPECT_EQ(CardText(PileTopCard(c.rank, c.suit, {5, 6})), c.top);
  }
}

TEST(CardReader, ReadsTheHandSlotBySlot) {
  CardTable table;
  CardReader reader(table.symbols);
  table.symbols.SetPlace(kNoWindow, kX, kY);
  for (int slot = 0; slot < 10; ++slot) {
    if (slot % 2)
      table.Slot(slot, {Seven()}, Spade(), kBlack);
    else
      table.Slot(slot, {Ace()}, Heart(), kRed);
  }
  table.Slot(3, {One(), Ten()}, Heart(), kRed);
  // Slot 10 empty; slot 5 shows a rank without a readable suit.
  table.Corner(HandSuitCorner(kX, kY, 5), {}, kBlack);

  const CardList hand = reader.ReadHand();
  EXPECT_EQ(Texts(hand), "AH 7S AH TH AH .. AH 7S AH 7S");
  ASSERT_EQ(hand.size(), 10u);
  EXPECT_EQ((Point{hand[0].x, hand[0].y}), (Point{kX + 166, kY + 348}));
  EXPECT_EQ((Point{hand[3].x, hand[3].y}), (Point{kX + 286, kY + 348}));
  EXPECT_EQ(hand.back().x, kX + 166 + 40 * 9);
}

TEST(CardReader, ReadsTheDiscardPile) {
  CardTable table;
  CardReader reader(table.symbols);
  table.symbols.SetPlace(kNoWindow, kX, kY);
  PileRead pile = reader.ReadDiscardPile();
  EXPECT_TRUE(pile.cards.empty());
  EXPECT_FALSE(pile.top.IsValid());

  table.Corner(PileRankCorner(kX, kY), {Seven()}, kBlack);
  table.Corner(PileSuitCorner(kX, kY), {Spade()}, kBlack);
  pile = reader.ReadDiscardPile();
  EXPECT_EQ(Texts(pile.cards), "7S");
  EXPECT_EQ(CardText(pile.top), "7S");
  EXPECT_EQ((Point{pile.top.x, pile.top.y}), (Point{kX + 454, kY + 204}));
}
