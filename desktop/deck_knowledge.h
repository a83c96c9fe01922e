#pragma once

#include <functional>

#include "engine/card.h"
#include "engine/table_memory.h"
#include "engine/table_record.h"
#include "settings/settings_values.h"
#include "vision/card_source.h"

// Keeps the table memory's picture of the deal up to date from one read of the card table to the
// next: what the opponent discarded and took, what the user held and threw away, and which cards
// might help the opponent. User-interface thread only.
//
// The deck knowledge table is searched in two ways. "By letters" compares an entry's rank and suit
// as they stand, so an entry blanked by the hiding of the user's cards matches no card. "By
// identity" reaches the entry that a card's deck index names, whatever its letters are.
class DeckKnowledge {
 public:
  // The settings are read at each call: a reload replaces them whole. onNewDeal runs when a new
  // deal is seen, for state kept outside the table memory.
  DeckKnowledge(TableMemory& memory, const SettingsValues& settings,
                std::function<void()> onNewDeal = {});
  virtual ~DeckKnowledge() = default;

  // The card steps of one read of the card table; record already holds the PASS button, new deal
  // and empty pile positions.
  void UpdateCardKnowledge(const TableRecord& record, CardSource& source);
  void UpdateCardKnowledge(const TableRecord& record, const CardList& hand, const PileRead& pile);
  // What the discard pile showed in this read: its cards (normally none or one) and its top card.
  void TrackDiscardPile(const CardList& cards, const CCard& top, const TableRecord& record);
  void ResetDeckKnowledge();
  void BuildHelpList();
  // The user clicked the main window's client area at (x, y).
  void ToggleDeckMark(int x, int y);

  // Set once the user has held 11 cards or the PASS button was seen in this deal.
  bool OpeningLatch() const { return openingLatch_; }

 private:
  void NoteHandOver();
  void ForgetDeal();
  void MarkHandInDeck();
  void CollectOpponentDiscards();
  void MarkOpponentDiscards();
  void MarkMyDiscards();
  void MarkOpponentTakes();
  void HideMyCards();
  void TakeBackCards();
  void ShowFlaggedCards();
  void TrackOfferedUpcard(const CCard& top, bool passOffered, const TableRecord& record);
  void AppendSameRank(int index);
  void AppendRunNeighbours(int index);
  bool IsDead(int index) const;
  bool HelpListHolds(const CCard& card) const;

  TableMemory& memory_;
  const SettingsValues& settings_;
  std::function<void()> onNewDeal_;
  bool openingLatch_ = false;
  // The card on top of the pile while the PASS button was shown, until it has left the pile. It
  // is not put in the discard history, so its take is told by the user's hand instead.
  CCard offeredUpcard_;
  // That card, when both passed it and the next read already showed a discard on top of it: it
  // never entered the discard history, so when it comes back on top it is no new discard but
  // the sign that the card above it was taken.
  CCard coveredUpcard_;
  // The last read's record: whose turn it was when a deal ended tells who ended it.
  TableRecord lastRecord_ = BlankRecord();
};
