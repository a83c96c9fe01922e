#include "screen/card_reader.h"

#include <gtest/gtest.h>

#include "screen/card_geometry.h"
#include "tests/engine/test_cards.h"
#include "tests/input/glyph_fixtures.h"

namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kRed = MakeColour(170, 15, 15);
constexpr int kX = 100, kY = 50;

// A card table whose corners show symbols of the test font.
class CardTable {
 public:
  CardTable() { capture.image = RgbImage(848, 600, MakeColour(30, 110, 50)); }

  void Corner(const Rect& rect, std::initializer_list<GlyphImage> glyphs, Colour colour) {
    for (int y = rect.top; y <= rect.bottom; ++y)
      for (int x = rect.left; x <= rect.right; ++x)
        capture.image.At(x, y) = kWhite;
    int left = rect.left + 3;
    for (const GlyphImage& glyph : glyphs) {
      PaintGlyph(capture.image, glyph, left, rect.top + 4, colour);
      left += static_cast<int>(glyph.rows[0].size()) - 1;
    }
  }
  void Slot(int slot, std::initializer_list<GlyphImage> rank, const GlyphImage& suit,
            Colour colour) {
    Corner(HandRankCorner(kX, kY, slot), rank, colour);
    Corner(HandSuitCorner(kX, kY, slot), {suit}, colour);
  }

  ScreenCapture capture;
  std::vector<int> table = TestGlyphTable();
  TextRecog recog{capture, table};
  SymbolReader symbols{recog};
  CardReader reader{symbols};
};

}  // namespace

TEST(CornerCards, PairsOfSymbols) {
  const struct {
    const char* rank;
    const char* suit;
    const char* cards;
    const char* top;
  } cases[] = {
      {"7", "H", "7H", "7H"}, {"1T", "H", "TH", "TH"}, {"Q", "", "", ".."},
      {"", "", "", ".."},     {"K", "", "", ".."},     {"A7", "HS", "AH 7S", "AH"},
      {"A7", "H", "", "AH"},  {"1", "", "", ".."},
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

  const CardList hand = table.reader.ReadHand();
  EXPECT_EQ(Texts(hand), "AH 7S AH TH AH AH 7S AH 7S");
  ASSERT_EQ(hand.size(), 9u);
  EXPECT_EQ((Point{hand[0].x, hand[0].y}), (Point{kX + 166, kY + 348}));
  EXPECT_EQ((Point{hand[3].x, hand[3].y}), (Point{kX + 286, kY + 348}));
  EXPECT_EQ(hand.back().x, kX + 166 + 40 * 9);
}

TEST(CardReader, ReadsTheDiscardPile) {
  CardTable table;
  table.symbols.SetPlace(kNoWindow, kX, kY);
  PileRead pile = table.reader.ReadDiscardPile();
  EXPECT_TRUE(pile.cards.empty());
  EXPECT_FALSE(pile.top.IsValid());

  table.Corner(PileRankCorner(kX, kY), {Seven()}, kBlack);
  table.Corner(PileSuitCorner(kX, kY), {Spade()}, kBlack);
  pile = table.reader.ReadDiscardPile();
  EXPECT_EQ(Texts(pile.cards), "7S");
  EXPECT_EQ(CardText(pile.top), "7S");
  EXPECT_EQ((Point{pile.top.x, pile.top.y}), (Point{kX + 454, kY + 204}));
}
