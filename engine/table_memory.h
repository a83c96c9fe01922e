#pragma once

#include <array>

#include "base/rgb_image.h"
#include "engine/card.h"
#include "engine/opponent_style.h"
#include "engine/table_record.h"

using DeckKnowledgeTable = std::array<CCard, kDeckSize>;

// Every entry's letters from its deck index, all flags 0.
DeckKnowledgeTable FreshDeckKnowledge();

// What the table reader remembers of the deal between reads. One instance belongs to the
// application; the reader writes it and the engine and the panel read it.
struct TableMemory {
  CardList myHand;
  CardList discardHistory;
  CardList opponentTaken;
  CardList opponentDiscards;  // each card at most once
  CardList helpList;          // a card may appear more than once
  CCard upcard;
  // The upcard is the deal's first one, offered to the user with PASS and passed: the game now
  // wants a draw from the stock, and a click on the pile is refused.
  bool upcardPassed = false;
  CCard lastTaken;
  int knockLimit = 0;
  DeckKnowledgeTable deck = FreshDeckKnowledge();
  std::array<RgbImage, kRecordLength> actionImages;  // kept for the life of the process
  // What the finished hands showed of the opponent; kept from deal to deal and game to game.
  OpponentStyle opponentStyle;

  // A new deal: forget the deal, keep the action images and the opponent's style.
  void ResetForNewDeal();
};
