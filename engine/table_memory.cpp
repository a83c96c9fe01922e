#include "engine/table_memory.h"

DeckKnowledgeTable FreshDeckKnowledge() {
  DeckKnowledgeTable deck;
  for (int i = 0; i < kDeckSize; ++i)
    deck[i] = DeckCard(i);
  return deck;
}

void TableMemory::ResetForNewDeal() {
  myHand.clear();
  discardHistory.clear();
  opponentTaken.clear();
  opponentDiscards.clear();
  helpList.clear();
  upcard = CCard();
  upcardPassed = false;
  lastTaken = CCard();
  knockLimit = 0;
  deck = FreshDeckKnowledge();
}
