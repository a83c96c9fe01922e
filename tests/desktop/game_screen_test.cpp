#include "desktop/game_screen.h"

#include <gtest/gtest.h>

#include "tests/desktop/desktop_world.h"
#include "tests/engine/test_cards.h"
#include "tests/vision/card_table_fixture.h"

namespace {

// The screen reader on a capture painted directly, the game origin set by hand.
class GameScreenTest : public DesktopWorld, public ::testing::Test {
 protected:
  GameScreenTest() { screen.SetOrigin(kX, kY); }

  void Capture() { capture.image = table.capture.image; }

  CardTable table;
};

}  // namespace

TEST_F(GameScreenTest, ReadsTheDealFromThePixels) {
  const std::pair<GlyphImage, char> ranks[] = {{Ace(), 'A'}, {Seven(), '7'}, {Two(), '2'}};
  int slot = 0;
  for (const auto& [rank, letter] : ranks) {
    table.Slot(slot++, {rank}, Heart(), kRed);
    table.Slot(slot++, {rank}, Spade(), kBlack);
  }
  table.Slot(slot++, {One(), Ten()}, Spade(), kBlack);
  table.Corner(PileRankCorner(kX, kY), {One(), Ten()}, kRed);
  table.Corner(PileSuitCorner(kX, kY), {Heart()}, kRed);
  memory.discardHistory = Cards("KC");  // left over from the previous deal

  Capture();
  screen.UpdateCardKnowledge(MakeRecord({kNewDeal}));

  EXPECT_EQ(newDeals, 1);
  EXPECT_EQ(Texts(memory.myHand), "AH AS 7H 7S 2H 2S TS");
  EXPECT_EQ(Texts(memory.discardHistory), "TH");
  EXPECT_EQ(CardText(memory.upcard), "TH");
  EXPECT_EQ((Point{memory.upcard.x, memory.upcard.y}), (Point{kX + 454, kY + 204}));
  // The user's cards are hidden in the deck knowledge; the opponent's discard is flagged.
  const CCard& aceOfHearts = memory.deck[DeckIndex(CCard('A', 'H'))];
  EXPECT_FALSE(aceOfHearts.IsValid());
  EXPECT_TRUE(aceOfHearts.inHand);
  EXPECT_TRUE(memory.deck[DeckIndex(CCard('T', 'H'))].discardedByOpponent);
}

TEST_F(GameScreenTest, FindsTemplatesByNumberWithTheSharedTolerance) {
  Paste(table.capture.image, *templates.Find(218), 430, 269);
  Capture();
  Point point{-1, -1};
  EXPECT_TRUE(screen.FindTemplate(218, {400, 250, 520, 330}, point));
  EXPECT_EQ(point, (Point{445, 284}));
  EXPECT_FALSE(screen.FindTemplate(219, {400, 250, 520, 330}, point));  // no such picture

  for (int y = 269; y < 300; ++y)
    for (int x = 430; x < 461; ++x)
      capture.image.At(x, y) ^= 0x030303;
  EXPECT_FALSE(screen.FindTemplate(218, {400, 250, 520, 330}, point));
  capture.matchTolerance = 3;
  EXPECT_TRUE(screen.FindTemplate(218, {400, 250, 520, 330}, point));
  EXPECT_TRUE(screen.FindTemplateTolerant(218, {400, 250, 520, 330}, point, 10));
  EXPECT_EQ(screen.CountColour(kRed, {0, 0, 847, 599}, 0), 0);
  EXPECT_EQ(screen.CaptureRect({430, 269, 460, 299}).width, 31);
}
