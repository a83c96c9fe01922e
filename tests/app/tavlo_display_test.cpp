#include "app/tavlo_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/rgb_canvas.h"
#include "tests/app/panel_text.h"
#include "tests/engine/test_cards.h"

namespace {

class FakeSource : public PanelSource {
 public:
  CardList DisplayList() const override { return displayList; }
  int ShownDeadwood() const override { return deadwood; }
  Point ResultPoint(int which) const override { return which == 0 ? result0 : result1; }

  CardList displayList;
  int deadwood = 0;
  Point result0;
  Point result1;
};

// One drawing call: which picture, where and how large; text calls keep their text.
struct Drawn {
  const RgbImage* picture = nullptr;
  Point at;
  int width = 0;
  int height = 0;
  std::string text;
};

class RecordingCanvas : public PanelCanvas {
 public:
  void CopyRegion(const RgbImage& picture, int, int, int width, int height, int x, int y) override {
    drawn.push_back({&picture, {x, y}, width, height, {}});
  }
  void DrawTransparent(const RgbImage& picture, int x, int y) override {
    drawn.push_back({&picture, {x, y}, picture.width, picture.height, {}});
  }
  void DrawStretchedTransparent(const RgbImage& picture, int x, int y, int width,
                                int height) override {
    drawn.push_back({&picture, {x, y}, width, height, {}});
  }
  void DrawCentredText(const std::string& text, const Rect& box) override {
    drawn.push_back(
        {nullptr, {box.left, box.top}, box.right - box.left, box.bottom - box.top, text});
  }

  std::vector<Drawn> drawn;
};

const PanelPictures& Pictures() {
  static const PanelPictures pictures = DrawPanelPictures();
  return pictures;
}

constexpr Point kStockPoint{464, 295};
constexpr Point kKnockPoint{742, 557};
const Point kNowhere{-1, -1};

class TavloDisplayTest : public ::testing::Test {
 protected:
  // The hand as the table reader left it: each card at its place on the game window.
  void SetHand(const std::string& hand) {
    memory.myHand = Cards(hand);
    for (std::size_t k = 0; k < memory.myHand.size(); ++k)
      memory.myHand[k] =
          CCard(memory.myHand[k].rank, memory.myHand[k].suit, 266 + 40 * static_cast<int>(k), 398);
  }
  // The display list from the hand: "--" is a gap between melds.
  void SetDisplay(const std::string& cards) {
    source.displayList.clear();
    for (const CCard& card : Cards(cards)) {
      CCard shown = card.rank == '-' ? CCard() : card;
      for (const CCard& held : memory.myHand)
        if (held.IsSameCard(card))
          shown = held;
      source.displayList.push_back(shown);
    }
  }
  Point HandPoint(const std::string& card) const {
    for (const CCard& held : memory.myHand)
      if (CardText(held) == card)
        return {held.x, held.y};
    return kNowhere;
  }

  std::vector<Drawn> Paint() {
    RecordingCanvas canvas;
    display.Paint(canvas);
    return canvas.drawn;
  }
  static std::vector<Drawn> Of(const std::vector<Drawn>& drawn, const RgbImage* picture) {
    std::vector<Drawn> found;
    for (const Drawn& d : drawn)
      if (d.picture == picture)
        found.push_back(d);
    return found;
  }
  static std::vector<Drawn> Of(const std::vector<Drawn>& drawn, int number) {
    return Of(drawn, &Pictures().at(number));
  }
  static std::vector<Point> Places(const std::vector<Drawn>& drawn) {
    std::vector<Point> places;
    for (const Drawn& d : drawn)
      places.push_back(d.at);
    return places;
  }
  // Where the arrows' top-left corners went.
  std::vector<Point> Arrows(const std::vector<Drawn>& drawn) const {
    return Places(Of(drawn, kHintArrow));
  }
  // Deck faces are the only pictures stretched to 18 × 32.
  static std::vector<Drawn> DeckFaces(const std::vector<Drawn>& drawn) {
    std::vector<Drawn> faces;
    for (const Drawn& d : drawn)
      if (d.width == 18 && d.height == 32)
        faces.push_back(d);
    return faces;
  }

  FakeSource source;
  TableMemory memory;
  ClickPoints points{kStockPoint, kKnockPoint};
  SettingsValues settings;
  TavloDisplay display{source, memory, points, settings, Pictures()};
};

}  // namespace

TEST_F(TavloDisplayTest, APaintStartsWithTheDisplayAreaOfTheBackground) {
  const std::vector<Drawn> drawn = Paint();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front().picture, &Pictures().at(kPanelBackground));
  EXPECT_EQ(drawn.front().at, (Point{0, 0}));
  EXPECT_EQ(drawn.front().width, TavloDisplay::kWidth);
  EXPECT_EQ(drawn.front().height, TavloDisplay::kHeight);
  EXPECT_EQ(DeckFaces(drawn).size(), 52u);
}

TEST_F(TavloDisplayTest, AButtonOnTheTableShowsItsPictureInsteadOfTheDeck) {
  struct Case {
    const char* name;
    std::vector<int> record;
    HintList hints;
    std::vector<int> images;  // positions whose action image was captured
    int shown;                // the button drawn, or -1 for the deck grid
  };
  const Case cases[] = {
      {"result OK", {2}, {2}, {2}, 2},
      {"the lowest button wins", {17, 5, 2}, {2}, {2, 5, 17}, 2},
      {"play again at its own place", {17}, {17}, {17}, 17},
      {"PASS when it is the hint", {18, 22}, {18}, {18}, 18},
      {"PASS when the hint is a card", {18, 22}, {kSearchedMove}, {18}, -1},
      {"a button never captured", {2}, {2}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memory.actionImages = {};
    for (int position : c.images)
      memory.actionImages[position] = RgbImage(50, 20, MakeColour(30, 60, 90));
    source.result0 = HandPoint("5H");
    TableRecord record = BlankRecord();
    for (int position : c.record)
      record[position] = 'X';
    display.SetRecord(record);
    display.SetHints(c.hints);
    const std::vector<Drawn> drawn = Paint();
    if (c.shown < 0) {
      EXPECT_EQ(DeckFaces(drawn).size(), 52u);
      continue;
    }
    const std::vector<Drawn> button = Of(drawn, &memory.actionImages[c.shown]);
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0].at, TavloDisplay::ActionPoint(c.shown));
    EXPECT_TRUE(DeckFaces(drawn).empty());
  }
}

TEST_F(TavloDisplayTest, AButtonHintPointsAtTheButtonsPicture) {
  memory.actionImages[2] = RgbImage(50, 20, MakeColour(30, 60, 90));
  display.SetRecord(MakeRecord({2}));
  display.SetHints({2});
  const std::vector<Drawn> drawn = Paint();
  EXPECT_EQ(Places(Of(drawn, &memory.actionImages[2])), (std::vector<Point>{{60, 80}}));
  EXPECT_EQ(Arrows(drawn), (std::vector<Point>{{48, 68}}));
}

TEST_F(TavloDisplayTest, AHandCardHintPointsAtItsPlaceInTheMelds) {
  SetHand("5H 6H 7H KS QD 9C 2D 3C 8S 4D");
  SetDisplay("5H 6H 7H -- 2D 3C 4D 8S 9C KS QD");
  source.result0 = HandPoint("2D");  // display index 4
  display.SetHints({kSearchedMove});
  EXPECT_EQ(Arrows(Paint()), (std::vector<Point>{{40, 131}}));
  EXPECT_EQ(display.Pointer(1), (Point{52, 143}));
}

TEST_F(TavloDisplayTest, AKnockShowsKnInTheStockSlotAndArrowsAtBothPlaces) {
  SetHand("5H 6H 7H KS QD 9C 2D 3C 8S 4D 4S");
  SetDisplay("5H 6H 7H -- KS QD 9C 2D 3C 8S 4D 4S");
  source.result0 = kKnockPoint;
  source.result1 = HandPoint("KS");  // the card to throw, display index 4
  display.SetRecord(MakeRecord({kKnockButton, kStockPile}));
  display.SetHints({kSearchedMove});
  const std::vector<Drawn> drawn = Paint();
  EXPECT_EQ(Places(Of(drawn, kKnockCard)), (std::vector<Point>{{178, 141}}));
  EXPECT_TRUE(Of(drawn, kCardBack).empty());
  EXPECT_EQ(Arrows(drawn), (std::vector<Point>{{174, 131}, {40, 131}}));
  EXPECT_EQ(display.Pointer(1), (Point{186, 143}));
  EXPECT_EQ(display.Pointer(2), (Point{52, 143}));

  // Without the knock the stock shows its back; a stock hint points at it.
  source.result0 = kStockPoint;
  source.result1 = kNowhere;
  display.SetRecord(MakeRecord({kStockPile}));
  display.SetHints({kSearchedMove});
  const std::vector<Drawn> stock = Paint();
  EXPECT_EQ(Places(Of(stock, kCardBack)), (std::vector<Point>{{178, 141}}));
  EXPECT_TRUE(Of(stock, kKnockCard).empty());
  EXPECT_EQ(Arrows(stock), (std::vector<Point>{{174, 131}}));
}

TEST_F(TavloDisplayTest, TheUpcardAndTheDeadwoodAreShown) {
  memory.upcard = CCard('T', 'C', 554, 254);
  source.deadwood = 17;
  source.result0 = {554, 254};
  display.SetHints({kSearchedMove});
  const std::vector<Drawn> drawn = Paint();
  EXPECT_EQ(Places(Of(drawn, kWhiteCard)).back(), (Point{195, 141}));
  EXPECT_EQ(Places(Of(drawn, kBlackRankFirst + 4)).back(), (Point{197, 143}));  // the ten
  EXPECT_EQ(Places(Of(drawn, kClubSymbol)).back(), (Point{198, 156}));
  EXPECT_EQ(Arrows(drawn), (std::vector<Point>{{191, 131}}));
  const std::vector<Drawn> text = Of(drawn, nullptr);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].text, "dw\n17");
}

// Whatever the number's width, the deadwood sits whole inside its chip and centred in it.
TEST_F(TavloDisplayTest, TheDeadwoodSitsCentredInItsChip) {
  for (const int deadwood : {0, 7, 47, 100}) {
    SCOPED_TRACE(deadwood);
    source.deadwood = deadwood;
    RgbImage painted(TavloDisplay::kWidth, TavloDisplay::kHeight);
    RgbImage textless = painted;
    RgbCanvas canvas(painted), bare(textless);
    TextlessCanvas withoutText(bare);
    display.Paint(canvas);
    display.Paint(withoutText);
    ExpectCentredInTheChip(TextLines(painted, textless));
  }
}

TEST_F(TavloDisplayTest, DeckCardsAreColouredByWhatIsKnownOfThem) {
  constexpr int kIndex = 14;  // KS: second row, second column
  struct Case {
    const char* name;
    void (*mark)(CCard&);
    bool yellow;
    int face;
  };
  const Case cases[] = {
      {"unknown", [](CCard&) {}, false, kWhiteCard},
      {"helps the opponent", [](CCard& c) { c.helpsOpponent = 1; }, false, kBlueCard},
      {"taken and helping",
       [](CCard& c) { c.takenByOpponent = c.helpsOpponent = c.discardedByOpponent = 1; }, true,
       kGreenCard},
      {"discarded by the opponent", [](CCard& c) { c.discardedByOpponent = c.inHand = 1; }, true,
       kGreyCardOpponentDiscard},
      {"discarded by me", [](CCard& c) { c.discardedByMe = c.helpsOpponent = 1; }, false,
       kGreyCardMyDiscard},
      {"in hand, yellow", [](CCard& c) { c.inHand = c.helpsOpponent = 1; }, true, kYellowCard},
      {"in hand, not yellow", [](CCard& c) { c.inHand = 1; }, false, kWhiteCard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memory.deck = FreshDeckKnowledge();
    c.mark(memory.deck[kIndex]);
    settings.myCardsYellow = c.yellow;
    const std::vector<Drawn> faces = DeckFaces(Paint());
    ASSERT_EQ(faces.size(), 52u);
    EXPECT_EQ(faces[kIndex].picture, &Pictures().at(c.face));
    EXPECT_EQ(faces[kIndex].at, (Point{16, 38}));
  }
  // The glyphs of KS, squeezed into the cell.
  const std::vector<Drawn> drawn = Paint();
  const std::vector<Drawn> king = Of(drawn, kBlackRankFirst + 1);
  ASSERT_EQ(king.size(), 2u);  // spades come before clubs
  EXPECT_EQ(king[0].at, (Point{19, 40}));
  EXPECT_EQ(king[0].width, 11);
  EXPECT_EQ(king[0].height, 11);
  const std::vector<Drawn> spade = Of(drawn, kSpadeSymbol);
  ASSERT_EQ(spade.size(), 13u);
  EXPECT_EQ(spade[1].at, (Point{20, 53}));
  EXPECT_EQ(spade[1].width, 10);
  EXPECT_EQ(spade[1].height, 12);
}

TEST_F(TavloDisplayTest, HiddenDeckEntriesLeaveHoles) {
  memory.deck[5].rank = memory.deck[5].suit = '.';
  memory.deck[40].rank = memory.deck[40].suit = '.';
  const std::vector<Drawn> faces = DeckFaces(Paint());
  ASSERT_EQ(faces.size(), 50u);
  for (const Drawn& face : faces) {
    EXPECT_NE(face.at, (Point{16 * 5, 6}));
    EXPECT_NE(face.at, (Point{16 * 1, 6 + 32 * 3}));
  }
}

TEST_F(TavloDisplayTest, GapsBetweenMeldsKeepTheirSlots) {
  SetHand("5H 6H 7H 2D 3D 4D 8S 9S TS JS");
  memory.myHand[9].helpsOpponent = 1;
  SetDisplay("5H 6H 7H -- 2D 3D 4D -- 8S 9S TS JS --");
  const std::vector<Drawn> drawn = Paint();
  std::vector<Point> cards = Places(Of(drawn, kWhiteCard));
  const std::vector<Point> blue = Places(Of(drawn, kBlueCard));
  cards.insert(cards.end(), blue.begin(), blue.end());
  std::vector<int> slots;
  for (const Point& at : cards)
    if (at.y == 141)
      slots.push_back(at.x / 11);
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 4, 5, 6, 8, 9, 10, 11}));
  // The hand cards' glyphs at their natural size.
  EXPECT_EQ(Places(Of(drawn, kRedRankFirst + 12)).back(), (Point{2 + 11 * 4, 143}));  // 2D
  EXPECT_EQ(Places(Of(drawn, kSpadeSymbol)).back(), (Point{2 + 11 * 11 + 1, 156}));   // JS
}

TEST_F(TavloDisplayTest, TheArrowBlinksWhenHintsAreAlwaysShown) {
  settings.alwaysHint = true;
  std::vector<bool> shown;
  for (int tick = 0; tick < 6; ++tick) {
    display.SetHints({kResultOkButton});
    shown.push_back(!Arrows(Paint()).empty());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false}));

  // A new place is shown at once, whatever the phase; the same place keeps the phase.
  display.SetHints({kResultOkButton});
  Paint();
  EXPECT_FALSE(display.BlinkShown());
  display.SetHints({kResultOkButton});
  EXPECT_FALSE(display.BlinkShown());
  display.SetHints({kPassButton});
  EXPECT_TRUE(display.BlinkShown());

  // Without new hints the arrow goes after a few paints.
  shown.clear();
  for (int paint = 0; paint < 9; ++paint)
    shown.push_back(!Arrows(Paint()).empty());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, true, false, false}));
  EXPECT_EQ(display.Pointer(1), kNowhere);
  EXPECT_EQ(display.PaintCounter(), 9);
}

TEST_F(TavloDisplayTest, WithoutAlwaysHintTheArrowShowsOnTheFirstPaintOnly) {
  settings.alwaysHint = false;
  display.SetHints({kResultOkButton});
  std::vector<bool> shown;
  for (int paint = 0; paint < 4; ++paint)
    shown.push_back(!Arrows(Paint()).empty());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false}));
}

TEST_F(TavloDisplayTest, RecordAndHintsAskForARepaint) {
  int asked = 0;
  display.invalidate = [&asked] { ++asked; };
  display.SetRecord(MakeRecord({kStockPile}));
  display.SetHints({});
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(display.Record(), MakeRecord({kStockPile}));
  EXPECT_EQ(display.Pointer(1), kNowhere);
}

TEST(PanelGlyphs, ACardsGlyphsFollowItsLetters) {
  struct Case {
    char rank, suit;
    int rankGlyph, suitSymbol;
  };
  const Case cases[] = {
      {'A', 'S', 182, 176}, {'T', 'C', 186, 179}, {'2', 'C', 194, 179}, {'K', 'H', 196, 177},
      {'2', 'D', 207, 178}, {'.', 'H', 0, 177},   {'X', 'S', 0, 176},   {'A', '.', 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.rank) + c.suit);
    EXPECT_EQ(RankGlyphNumber(CCard(c.rank, c.suit)), c.rankGlyph);
    EXPECT_EQ(SuitSymbolNumber(CCard(c.rank, c.suit)), c.suitSymbol);
  }
}
