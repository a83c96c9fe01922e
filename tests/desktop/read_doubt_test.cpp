#include "desktop/read_doubt.h"

#include <gtest/gtest.h>

#include "tests/engine/test_cards.h"

namespace {

constexpr char kTen[] = "AH 2H 3H 4H 5H 6C 7C 8C 9C TC";
constexpr char kEleven[] = "AH 2H 3H 4H 5H 6C 7C 8C 9C TC JS";

PileRead Pile(const std::string& top) {
  if (top.empty())
    return {};
  return {Cards(top), Cards(top)[0]};
}

}  // namespace

TEST(ReadDoubt, WhatTheCardsOfOneReadSayAgainstEachOther) {
  const struct {
    const char* what;
    TableRecord record;
    std::string hand;
    std::string pile;
    ReadDoubt doubt;
  } cases[] = {
      {"the first upcard offered to ten", MakeRecord({kPassButton, kBrightStrip}), kTen, "QD",
       ReadDoubt::kNone},
      {"eleven to discard from", MakeRecord({kKnockButton, kBrightStrip}), kEleven, "QD",
       ReadDoubt::kNone},
      {"the user's turn, empty pile", MakeRecord({kBrightStrip, kEmptyDiscardPile}), kEleven, "",
       ReadDoubt::kNone},
      {"waiting for the opponent", MakeRecord({}), kTen, "QD", ReadDoubt::kNone},
      {"a deal being dealt", MakeRecord({kEmptyDiscardPile}), "", "", ReadDoubt::kNone},
      {"a corner read as no card", MakeRecord({kBrightStrip}), "AH .. 3H 4H 5H 6C 7C 8C 9C TC",
       "QD", ReadDoubt::kUnreadCard},
      {"a pile that is neither a card nor empty", MakeRecord({}), kTen, "", ReadDoubt::kUnreadPile},
      {"a card on the pile and its empty tray", MakeRecord({kEmptyDiscardPile}), kTen, "QD",
       ReadDoubt::kUnreadPile},
      {"a card twice in the hand", MakeRecord({kBrightStrip}), "AH 2H 3H 4H 5H 6C 7C 8C 9C 2H",
       "QD", ReadDoubt::kDuplicateCard},
      {"the pile's card in the hand", MakeRecord({}), kTen, "TC", ReadDoubt::kDuplicateCard},
      {"PASS offered to eleven", MakeRecord({kPassButton, kBrightStrip}), kEleven, "QD",
       ReadDoubt::kImpossibleMoment},
      {"KNOCK with ten", MakeRecord({kKnockButton, kBrightStrip}), kTen, "QD",
       ReadDoubt::kImpossibleMoment},
      {"a button off the user's turn", MakeRecord({kKnockButton}), kEleven, "QD",
       ReadDoubt::kImpossibleMoment},
      {"a card lost from the hand", MakeRecord({kBrightStrip}), "AH 2H 3H 4H 5H 6C 7C 8C 9C", "QD",
       ReadDoubt::kImpossibleMoment},
      {"eleven while the opponent plays", MakeRecord({}), kEleven, "QD",
       ReadDoubt::kImpossibleMoment},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DoubtName(DoubtAboutCards(c.record, Cards(c.hand), Pile(c.pile))),
              DoubtName(c.doubt));
  }
}
