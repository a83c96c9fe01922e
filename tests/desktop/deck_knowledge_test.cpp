#include "desktop/deck_knowledge.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/engine/test_cards.h"

namespace {

// Hands out what one look at the table is scripted to show.
class ScriptedSource : public CardSource {
 public:
  CardList hand;
  PileRead pile;

  CardList ReadHand() override { return hand; }
  PileRead ReadDiscardPile() override { return pile; }
};

// The set flags of a card, one letter each: O discarded by the opponent, B been in hand, T taken
// by the opponent, M discarded by me, I in hand, H helps the opponent.
std::string Flags(const CCard& card) {
  std::string flags;
  if (card.discardedByOpponent)
    flags += 'O';
  if (card.beenInHand)
    flags += 'B';
  if (card.takenByOpponent)
    flags += 'T';
  if (card.discardedByMe)
    flags += 'M';
  if (card.inHand)
    flags += 'I';
  if (card.helpsOpponent)
    flags += 'H';
  return flags;
}

// Ten cards clear of the cards the walk-throughs move around.
const std::string kHand = "2C 3C 4C 9D TD JD 5H 5S 5D KC";

class DeckKnowledgeTest : public ::testing::Test {
 protected:
  // One read of the card table; the pile's top card is its first card, or none.
  void Read(const std::string& hand, const std::string& pile,
            std::initializer_list<int> positions = {}) {
    const CardList cards = Cards(pile);
    ReadTop(Cards(hand), cards, cards.empty() ? CCard() : cards.front(), positions);
  }

  void ReadTop(const CardList& hand, const CardList& pile, const CCard& top,
               std::initializer_list<int> positions) {
    TableRecord record = BlankRecord();
    for (int position : positions)
      record[position] = 'X';
    source.hand = hand;
    source.pile = {pile, top};
    knowledge.UpdateCardKnowledge(record, source);
  }

  CCard& Entry(const std::string& text) { return memory.deck[DeckIndex(Cards(text).front())]; }

  std::string Marked() const {
    CardList marked;
    for (int i = 0; i < kDeckSize; ++i) {
      if (memory.deck[i].helpsOpponent)
        marked.push_back(DeckCard(i));
    }
    return Texts(marked);
  }

  TableMemory memory;
  SettingsValues settings;
  int newDeals = 0;
  ScriptedSource source;
  DeckKnowledge knowledge{memory, settings, [this] { ++newDeals; }};
};

TEST_F(DeckKnowledgeTest, OpponentDiscardsASevenThatTheUserThenTakes) {
  settings.myCardsHide = true;
  Read(kHand, "QD", {kNewDeal});
  Read(kHand + " 8C", "QD");  // the user drew from the stock
  Read(kHand, "8C");          // ... and discarded
  EXPECT_EQ(Flags(Entry("8C")), "BM");
  Read(kHand, "QD");  // the opponent took the eight
  EXPECT_EQ(Texts(memory.opponentTaken), "8C");
  EXPECT_EQ(CardText(memory.lastTaken), "8C");
  EXPECT_EQ(Flags(Entry("8C")), "TM");

  Read(kHand, "7H");  // the opponent discards the seven
  EXPECT_EQ(Texts(memory.discardHistory), "QD 7H");
  EXPECT_EQ(CardText(memory.upcard), "7H");
  EXPECT_FALSE(memory.lastTaken.IsValid());
  EXPECT_EQ(Texts(memory.opponentDiscards), "QD 7H");
  EXPECT_EQ(Flags(Entry("7H")), "O");

  Read(kHand + " 7H", "QD");  // the user takes it
  EXPECT_EQ(Texts(memory.discardHistory), "QD");
  EXPECT_EQ(CardText(memory.upcard), "QD");
  EXPECT_EQ(CardText(memory.lastTaken), "7H");
  EXPECT_EQ(Texts(memory.opponentTaken), "8C");
  EXPECT_EQ(Flags(Entry("7H")), "O");
  // Its history keeps it on show while the user's other cards stay hidden.
  EXPECT_EQ(CardText(Entry("7H")), "7H");
  EXPECT_EQ(CardText(Entry("2C")), "..");

  Read(kHand + " 7H", "QD");
  EXPECT_EQ(Flags(Entry("7H")), "OB");
  EXPECT_EQ(Texts(memory.opponentTaken), "8C");
}

TEST_F(DeckKnowledgeTest, OpponentTakesTheKingTheUserDiscarded) {
  settings.myCardsHide = false;
  const std::string hand = "KD 2C 3C 4C 5H 6H 9D 9C 8D 7H";
  Read("KS " + hand, "4D", {kNewDeal});
  Read("KS " + hand + " 7D", "4D");
  Read(hand + " 7D", "KS");
  EXPECT_EQ(Flags(Entry("KS")), "BM");
  Read(hand + " 7D", "4D");
  EXPECT_EQ(Flags(Entry("KS")), "TM");
  // The other kings (the user's once as its entry, once as its hand card), then the run below.
  EXPECT_EQ(Texts(memory.helpList), "KH KD KC KD QS JS TS");
}

TEST_F(DeckKnowledgeTest, TakenAceHelpsWithRunsOnlyWhenAcesAreHigh) {
  for (bool acesHigh : {false, true}) {
    SCOPED_TRACE(acesHigh);
    settings.acesHigh = acesHigh;
    Read(kHand, "AS", {kNewDeal});
    Read(kHand, "", {kEmptyDiscardPile});
    EXPECT_EQ(Texts(memory.helpList), acesHigh ? "AH AD AC KS QS JS" : "AH AD AC");
  }
}

TEST_F(DeckKnowledgeTest, PileEmptiedRightAfterTheOpponentTakesItsOnlyCard) {
  Read(kHand, "5C", {kNewDeal});
  Read(kHand, "", {kEmptyDiscardPile});
  EXPECT_TRUE(memory.discardHistory.empty());
  EXPECT_EQ(Texts(memory.opponentTaken), "5C");
  EXPECT_EQ(CardText(memory.lastTaken), "5C");
  EXPECT_EQ(CardText(memory.upcard), "..");  // an empty pile offers no upcard
  EXPECT_EQ(Flags(Entry("5C")), "OT");
  Read(kHand, "", {kEmptyDiscardPile});
  EXPECT_EQ(Texts(memory.opponentTaken), "5C");
}

TEST_F(DeckKnowledgeTest, UpcardOfferedWithPassIsReadButNotRecorded) {
  Read(kHand, "9H", {kNewDeal, kPassButton});
  Read(kHand, "9H", {kPassButton});
  EXPECT_EQ(CardText(memory.upcard), "9H");
  EXPECT_TRUE(memory.discardHistory.empty());
  EXPECT_TRUE(memory.opponentDiscards.empty());
  EXPECT_EQ(Flags(Entry("9H")), "");
  EXPECT_TRUE(knowledge.OpeningLatch());
}

// The upcard offered with PASS never enters the discard history, so only the user's hand tells
// that the user took it; the card may then not be thrown back this turn.
TEST_F(DeckKnowledgeTest, UpcardTakenWhilePassWasShownIsLastTaken) {
  const std::string withoutKing = "2C 3C 4C 9D TD JD 5H 5S 5D";
  struct Step {
    std::string hand;
    const char* pile;
    const char* lastTaken;  // ".." for none
    const char* history;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;  // the reads after the one that offers 9H with PASS
  };
  const Case cases[] = {
      {"user takes it, then throws the king",
       {{kHand + " 9H", "", "9H", ""},
        {withoutKing + " 9H", "KC", "..", "KC"},
        {withoutKing + " 9H", "KC", "..", "KC"}}},
      {"user takes it and throws before the next read", {{withoutKing + " 9H", "KC", "..", "KC"}}},
      {"user passes, the opponent takes it", {{kHand, "", "..", ""}}},
      {"user passes, the opponent takes it and throws", {{kHand, "7S", "..", "7S"}}},
      {"both pass, the opponent throws on it before the next read and the user takes that",
       {{kHand, "7S", "..", "7S"}, {kHand + " 7S", "9H", "7S", "9H"}}},
      {"user passes, the opponent passes and the user draws",
       {{kHand, "9H", "..", "9H"},
        {kHand + " 6D", "9H", "..", "9H"},
        {kHand, "6D", "..", "9H 6D"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Read(kHand, "9H", {kNewDeal, kPassButton});
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const Step& step = c.steps[i];
      if (*step.pile)
        Read(step.hand, step.pile);
      else
        Read(step.hand, step.pile, {kEmptyDiscardPile});
      EXPECT_EQ(CardText(memory.lastTaken), step.lastTaken);
      EXPECT_EQ(Texts(memory.discardHistory), step.history);
    }
  }
}

TEST_F(DeckKnowledgeTest, AFirstUpcardPassedByTheUserAsksForTheStockWhileItLies) {
  Read(kHand, "9H", {kNewDeal, kPassButton});
  EXPECT_FALSE(memory.upcardPassed);  // still offered
  Read(kHand, "9H");
  EXPECT_TRUE(memory.upcardPassed);
  Read(kHand + " 6D", "9H");
  Read(kHand, "6D");
  EXPECT_FALSE(memory.upcardPassed);  // covered by the user's discard
  Read(kHand, "9H", {kNewDeal, kPassButton});
  Read(kHand, "", {kEmptyDiscardPile});
  EXPECT_FALSE(memory.upcardPassed);  // the opponent took it
}

TEST_F(DeckKnowledgeTest, HiddenHandCardsAreBlankAndEndRunsAsRebuiltCards) {
  settings.myCardsHide = true;
  const std::string hand = "8S 2C 3C 4C 5H 6H 7H 9D KC QD";
  Read(hand, "9S", {kNewDeal});
  Read(hand, "", {kEmptyDiscardPile});
  for (const CCard& card : Cards(hand)) {
    EXPECT_EQ(CardText(Entry(CardText(card))), "..") << CardText(card);
    EXPECT_EQ(Flags(Entry(CardText(card))), "BI") << CardText(card);
  }
  EXPECT_EQ(CardText(Entry("9S")), "9S");
  // 9D is blank, so it comes from the hand; the blank 8S below the nine is rebuilt and ends the
  // run downward.
  EXPECT_EQ(Texts(memory.helpList), "9H 9C 9D TS JS QS 8S");
  EXPECT_EQ(Flags(memory.helpList.back()), "");
}

TEST_F(DeckKnowledgeTest, HelpListCases) {
  struct Case {
    const char* name;
    const char* taken;
    const char* dead;  // discarded by the opponent
    const char* hidden;
    const char* hand;
    bool acesHigh;
    const char* help;
  };
  const Case cases[] = {
      {"king", "KS", "", "", "", false, "KH KD KC QS JS TS"},
      {"ten below it dead", "KS", "TS", "", "", false, "KH KD KC QS JS"},
      {"span of two", "KS", "JS", "", "", false, "KH KD KC"},
      {"king with aces high", "KS", "", "", "", true, "KH KD KC AS QS JS"},
      {"first entry with aces high", "KH", "", "", "", true, "KS KD KC AH QH JH"},
      {"rank dead in the pile", "KS", "KH", "", "", false, "QS JS TS"},
      {"two kings held", "KS", "", "", "KH KD", false, "QS JS TS"},
      {"one king held and hidden", "KS", "", "KD", "KD", false, "KH KC KD QS JS TS"},
      {"span of five reaches two", "9S", "", "", "", false, "9H 9D 9C TS JS 8S 7S"},
      {"block ends at the two", "2H", "", "", "", false, "2S 2D 2C 3H 4H 5H"},
      {"taken neighbour is dead", "KS QS", "", "", "", false, "KH KD KC QH QD QC JS TS 9S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    knowledge.ResetDeckKnowledge();
    settings.acesHigh = c.acesHigh;
    memory.myHand = Cards(c.hand);
    for (const CCard& card : Cards(c.taken))
      Entry(CardText(card)).takenByOpponent = 1;
    for (const CCard& card : Cards(c.dead))
      Entry(CardText(card)).discardedByOpponent = 1;
    for (const CCard& card : Cards(c.hidden))
      Entry(CardText(card)).rank = Entry(CardText(card)).suit = '.';
    knowledge.BuildHelpList();
    EXPECT_EQ(Texts(memory.helpList), c.help);
  }
}

TEST_F(DeckKnowledgeTest, NewDealForgetsTheDeal) {
  Read(kHand, "QD", {kNewDeal});
  Read(kHand + " 8C", "QD");
  Read(kHand, "8C");
  Read(kHand, "QD");
  ASSERT_EQ(Texts(memory.opponentTaken), "8C");
  ASSERT_TRUE(knowledge.OpeningLatch());
  memory.knockLimit = 9;
  const int dealsBefore = newDeals;

  const std::string hand = "AH 2H 3H 4S 5S 6S 7D 8D 9D TC";
  Read(hand, "JC", {kNewDeal});
  EXPECT_EQ(newDeals, dealsBefore + 1);
  EXPECT_FALSE(knowledge.OpeningLatch());
  EXPECT_TRUE(memory.opponentTaken.empty());
  EXPECT_TRUE(memory.helpList.empty());
  EXPECT_EQ(Texts(memory.discardHistory), "JC");
  EXPECT_EQ(Texts(memory.opponentDiscards), "JC");
  EXPECT_EQ(Texts(memory.myHand), hand);
  EXPECT_EQ(CardText(memory.upcard), "JC");
  EXPECT_FALSE(memory.lastTaken.IsValid());
  EXPECT_EQ(memory.knockLimit, 0);
  for (const char* text : {"8C", "QD", "2C", "KC"}) {
    EXPECT_EQ(CardText(Entry(text)), text);
    EXPECT_EQ(Flags(Entry(text)), "") << text;
  }
}

TEST_F(DeckKnowledgeTest, OpeningTakeNeedsTheLatchClear) {
  for (bool userHeldEleven : {false, true}) {
    SCOPED_TRACE(userHeldEleven);
    Read(kHand, "4D", {kNewDeal});
    EXPECT_FALSE(knowledge.OpeningLatch());
    if (userHeldEleven)
      Read(kHand + " 7S", "4D");
    Read(kHand, "JC");  // 4D went to the opponent, who discarded the jack
    if (userHeldEleven) {
      EXPECT_EQ(Texts(memory.discardHistory), "4D JC");
      EXPECT_TRUE(memory.opponentTaken.empty());
    } else {
      EXPECT_EQ(Texts(memory.discardHistory), "JC");
      EXPECT_EQ(Texts(memory.opponentTaken), "4D");
      EXPECT_EQ(Flags(Entry("4D")), "OT");
      EXPECT_FALSE(memory.lastTaken.IsValid());
    }
  }
}

TEST_F(DeckKnowledgeTest, AutoMarkAndHandBlocks) {
  settings.myCardsHide = true;
  const std::string hand = "8S 2C 3C 4C 5H 6H 7H 9D KC QD";
  for (bool autoMark : {false, true}) {
    for (bool handBlocks : {false, true}) {
      SCOPED_TRACE(testing::Message() << "autoMark " << autoMark << " handBlocks " << handBlocks);
      settings.autoMark = autoMark;
      settings.showHandBlocks = handBlocks;
      Read(hand, "9S", {kNewDeal});
      Entry("2D").helpsOpponent = 1;  // the user's own mark
      Read(hand, "", {kEmptyDiscardPile});
      // Blank entries are passed over: 8S and 9D help the opponent as hand cards only.
      EXPECT_EQ(Marked(), autoMark ? "9H QS JS TS 9C" : "2D");
      CardList blocks;
      for (const CCard& card : memory.myHand) {
        if (card.helpsOpponent)
          blocks.push_back(card);
      }
      EXPECT_EQ(Texts(blocks), handBlocks ? "8S 9D" : "");
    }
  }
}

TEST_F(DeckKnowledgeTest, ClickTogglesTheDrawnFaceUnderThePointer) {
  struct Click {
    int x, y;
    const char* card;  // "" when the click misses every face
  };
  const Click clicks[] = {
      {8, 17, "AH"},   {24, 17, "KH"},   {23, 17, "AH"}, {25, 17, "KH"},  // faces overlap at 24, 25
      {8, 47, "AH"},   {8, 48, "AH"},    {8, 49, "AS"},  {200, 17, "2H"},
      {217, 17, "2H"}, {217, 144, "2C"}, {8, 113, "AC"}, {7, 17, ""},
      {8, 16, ""},     {218, 17, ""},    {8, 145, ""},   {-5, -5, ""},
  };
  for (const Click& click : clicks) {
    SCOPED_TRACE(testing::Message() << click.x << ", " << click.y);
    knowledge.ResetDeckKnowledge();
    knowledge.ToggleDeckMark(click.x, click.y);
    EXPECT_EQ(Marked(), click.card);
    knowledge.ToggleDeckMark(click.x, click.y);
    EXPECT_EQ(Marked(), "");
  }
}

TEST_F(DeckKnowledgeTest, GarbageReadsLeaveTheDeckSound) {
  settings.autoMark = true;
  settings.showHandBlocks = true;
  const CardList hand =
      Cards("7H 7H .. ZZ 1S K. .C 3D 3D 4S AH XX 9C TS QQ 5C 6D 8H JH 2S");  // twenty cards
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    settings.myCardsHide = hide;
    ReadTop(hand, Cards(".. QQ 7H"), CCard('Z', '9'), {kNewDeal});
    ReadTop(hand, Cards("7H .. 6C"), CCard('7', 'H'), {});
    ReadTop(hand, Cards("K."), CCard(), {kEmptyDiscardPile});
    ReadTop(hand, {}, CCard('.', 'Q'), {kPassButton});
    for (int i = 0; i < kDeckSize; ++i) {
      const std::string text = CardText(memory.deck[i]);
      EXPECT_TRUE(text == CardText(DeckCard(i)) || text == "..") << i;
    }
    // Cards never read anywhere are untouched.
    for (const char* text : {"2C", "KD", "QH"}) {
      EXPECT_EQ(CardText(Entry(text)), text);
      EXPECT_EQ(Flags(Entry(text)), "") << text;
    }
  }
}

// Whose turn the deal's last read showed tells who ended the deal: the opponent, after throwing
// four cards, when it was to move; the user when the strip under the hand was bright. Its
// throws tell how it throws.
TEST_F(DeckKnowledgeTest, ADealsEndTellsTheOpponentsWayOfGoingOut) {
  for (const bool opponentToMove : {true, false}) {
    SCOPED_TRACE(opponentToMove ? "the opponent ended the deal" : "the user ended the deal");
    memory.opponentStyle = {};
    const double firstGuess = memory.opponentStyle.KnocksEarlyOdds();
    Read(kHand, "QD", {kNewDeal});
    for (const char* thrown : {"8C", "7H", "6D", "KS"})
      Read(kHand, thrown, {kStockPile});
    if (!opponentToMove)
      Read(kHand + " AD", "KS", {kStockPile, kBrightStrip});
    EXPECT_DOUBLE_EQ(memory.opponentStyle.KnocksEarlyOdds(), firstGuess);  // nothing known mid-deal

    Read(kHand, "JC", {kNewDeal});
    if (opponentToMove)
      EXPECT_GT(memory.opponentStyle.KnocksEarlyOdds(), firstGuess);
    else
      EXPECT_LT(memory.opponentStyle.KnocksEarlyOdds(), firstGuess);
    // Throwing an 8, a 7 and a 6 this early, it kept higher cards for their ways to meld.
    EXPECT_GT(memory.opponentStyle.KeepsOutsOdds({}), 0.5);
  }
}

}  // namespace
