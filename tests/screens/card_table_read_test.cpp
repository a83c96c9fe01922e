// The reference card table read by the program as it ships: drawn into a browser on the
// simulated desktop and read with the templates and glyph table captured from it.
#include <gtest/gtest.h>

#include "draw/bilinear_scale.h"
#include "reftable/screens/card_table_record.h"
#include "reftable/screens/card_table_screen.h"
#include "tests/engine/test_cards.h"
#include "tests/screens/table_world.h"
#include "vision/card_geometry.h"

namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);

std::vector<CardFace> Faces(const std::string& text) {
  std::vector<CardFace> faces;
  for (std::size_t i = 0; i + 1 < text.size(); i += 3)
    faces.push_back({text[i], text[i + 1]});
  return faces;
}

std::string Text(const std::vector<CardFace>& faces) {
  std::string text;
  for (const CardFace& face : faces)
    text += (text.empty() ? "" : " ") + std::string{face.rank, face.suit};
  return text;
}

// The moments of a deal, in both page layouts and both reds.
std::vector<CardTableView> Moments() {
  std::vector<CardTableView> moments(5);
  CardTableView& discard = moments[0];  // the user holds eleven cards and may knock
  discard.hand = Faces("AH 2S 3D 4C 5H 6S 7D 8C 9H TS JD");
  discard.pileTop = CardFace{'Q', 'C'};
  discard.knockButton = discard.turnStrip = true;
  CardTableView& upcard = moments[1];  // a new deal: the first upcard may be passed
  upcard.layout = PageLayout::kTall;
  upcard.hand = Faces("KH QS TD 9C 8H 7S 6D 5C 4H 3S");
  upcard.pileTop = CardFace{'T', 'H'};
  upcard.passButton = upcard.turnStrip = upcard.newDeal = true;
  upcard.knockLimit = 7;
  CardTableView& waiting = moments[2];  // the opponent plays; nothing on the pile; gin only
  waiting.hand = Faces("AS AC AD 2H 2C 2D 3H 3C 3S 4D");
  waiting.knockLimit = 0;
  CardTableView& dark = moments[3];  // the darker red, the user to draw
  dark.layout = PageLayout::kTall;
  dark.darkRed = true;
  dark.hand = Faces("TH TD JH JD QH QD KH KD 9D 8D");
  dark.pileTop = CardFace{'A', 'D'};
  dark.turnStrip = true;
  dark.knockLimit = 10;
  CardTableView& bare = moments[4];  // the stock used up, an empty hand being dealt
  bare.stock = false;
  bare.opponentCards = 0;
  bare.knockLimit = 3;
  bare.newDeal = true;
  return moments;
}

void ExpectTableRead(TableWorld& world, const CardTableView& view) {
  const Point origin = PageBrowser::InWindow(CardTablePage(view.layout).origin);
  const TableRecord record = world.screen.ReadTable();
  ASSERT_TRUE(world.screen.IsGameLocated());
  EXPECT_EQ(world.screen.Locator().OriginKind(), 5);
  EXPECT_EQ(world.screen.GetOrigin(), origin);
  EXPECT_EQ(record, RecordShownBy(view));
  EXPECT_EQ(Texts(world.memory.myHand), Text(view.hand));
  for (std::size_t slot = 0; slot < world.memory.myHand.size(); ++slot) {
    const CCard& card = world.memory.myHand[slot];
    EXPECT_EQ((Point{card.x, card.y}), HandCardPoint(origin.x, origin.y, static_cast<int>(slot)));
  }
  if (view.pileTop) {
    EXPECT_EQ(CardText(world.memory.upcard), Text({*view.pileTop}));
  }
  // A new deal empties the table memory before the limit it shows is kept.
  EXPECT_EQ(world.memory.knockLimit, view.knockLimit);
  // Without the strip the rack's lip holds hardly any near-white.
  const int white = world.screen.CountColour(kWhite, world.screen.Targets()[kBrightStrip], 25);
  if (view.turnStrip)
    EXPECT_GE(white, 1000);
  else
    EXPECT_LT(white, 100);
}

}  // namespace

TEST(CardTableRead, EveryMomentOnManyCloths) {
  for (const CardTableView& moment : Moments())
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      CardTableView view = moment;
      view.feltSeed = seed * 7919;
      SCOPED_TRACE(Text(view.hand) + ", seed " + std::to_string(view.feltSeed));
      TableWorld world(RenderCardTable(view));
      ExpectTableRead(world, view);
    }
}

TEST(CardTableRead, TheSameTableFrameAfterFrame) {
  // The origin, once found, is confirmed near the rosette on every later read, with and
  // without the glow.
  std::vector<CardTableView> views = Moments();
  views.resize(1);
  views.push_back(views[0]);
  views[1].turnStrip = views[1].knockButton = false;
  views[1].pileTop.reset();
  TableWorld world(RenderCardTable(views[0]));
  for (int read = 0; read < 4; ++read) {
    const CardTableView& view = views[read % 2];
    world.browser.Show(RenderCardTable(view));
    ExpectTableRead(world, view);
  }
}

TEST(CardTableRead, EveryCardInEverySlotAndOnThePile) {
  std::vector<CardFace> deck;
  for (char suit : std::string("HSDC"))
    for (char rank : std::string("A23456789TJQK"))
      deck.push_back({rank, suit});
  CardTableView view;
  view.turnStrip = true;  // eleven cards: the user is to discard
  TableWorld world(RenderCardTable(view));
  for (const bool dark : {false, true})
    for (std::size_t first = 0; first < deck.size(); ++first) {
      view.darkRed = dark;
      view.feltSeed = static_cast<std::uint32_t>(first) + 1;
      view.knockLimit = static_cast<int>(first % 11);
      view.hand.clear();
      for (std::size_t slot = 0; slot < kHandSlots; ++slot)
        view.hand.push_back(deck[(first + slot) % deck.size()]);
      view.pileTop = deck[(first + kHandSlots) % deck.size()];
      SCOPED_TRACE(Text(view.hand) + (dark ? ", dark red" : ", red"));
      world.browser.Show(RenderCardTable(view));
      world.screen.ReadTable();
      EXPECT_EQ(Texts(world.memory.myHand), Text(view.hand));
      EXPECT_EQ(CardText(world.memory.upcard), Text({*view.pileTop}));
      EXPECT_EQ(world.memory.knockLimit, view.knockLimit);
    }
}

TEST(CardTablePage, TheTablesTargetsLieOnThePage) {
  // Both pages hold the card table's searches, its knock limit box and its cards; the tall one
  // also the questions above the table, up to 324 pixels over the origin.
  std::vector<int> table = {kPassButton,  kKnockButton, kStockPile,
                            kBrightStrip, kNewDeal,     kEmptyDiscardPile};
  for (const PageLayout layout : {PageLayout::kSite, PageLayout::kTall}) {
    const PageGeometry page = CardTablePage(layout);
    const Point o = page.origin;
    EXPECT_LT(o.x, page.width / 2);
    EXPECT_LT(o.y, page.height / 2);
    if (layout == PageLayout::kTall)
      for (int position = kMissingPlayerRobot1; position <= kJoiningPlayerAllow; ++position)
        table.push_back(position);
    const ClickTargets targets = LayOutTargets(o.x, o.y);
    std::vector<Rect> places = {{o.x + 665, o.y + 534, o.x + 682, o.y + 549},
                                HandSuitCorner(o.x, o.y, kHandSlots - 1),
                                PileSuitCorner(o.x, o.y)};
    for (int position : table)
      places.push_back(targets[position]);
    if (layout == PageLayout::kTall)
      places.push_back(targets[kKnockLimitZero]);
    for (const Rect& r : places) {
      EXPECT_GE(r.left, 0);
      EXPECT_GE(r.top, 0);
      EXPECT_LT(r.right, page.width);
      EXPECT_LT(r.bottom, page.height);
    }
  }
}

TEST(CardTableRead, AGameShownAtAnotherZoomIsReportedAndNeverLocated) {
  const RgbImage page = RenderCardTable(Moments()[0]);
  for (const int zoom : {100, 80, 125, 175}) {
    SCOPED_TRACE(zoom);
    TableWorld world(ScaleBilinear(page, page.width * zoom / 100, page.height * zoom / 100));
    // The regions in turn, and a zoom level and anchor every two seconds while nothing is found.
    bool located = false;
    for (int call = 0; call < 40 && !located && !world.screen.Locator().GameZoomedAway(); ++call) {
      located = world.screen.LocateGame();
      world.desktop.Sleep(2000);
    }
    EXPECT_EQ(located, zoom == 100);
    EXPECT_EQ(world.screen.Locator().GameZoomedAway(), zoom != 100);
  }
}
