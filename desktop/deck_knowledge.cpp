#include "desktop/deck_knowledge.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kBlockSize = 13;

// Cards read from the screen may carry "." letters; they must not match a blanked entry, which
// stands for a card of the user's hand.
bool LettersMatch(const CCard& entry, const CCard& card) {
  return entry.IsValid() && entry.IsSameCard(card);
}

bool Contains(const CardList& cards, const CCard& card) {
  return std::any_of(cards.begin(), cards.end(),
                     [&](const CCard& c) { return c.IsSameCard(card); });
}

void RemoveCard(CardList& cards, const CCard& card) {
  std::erase_if(cards, [&](const CCard& c) { return c.IsSameCard(card); });
}

bool InBlock(int index, int block) {
  return index >= 0 && index < kDeckSize && index / kBlockSize == block;
}

bool IsAceIndex(int index) {
  return index >= 0 && index < kDeckSize && index % kBlockSize == 0;
}

// The panel draws the deck grid as card faces of 18 x 32 pixels at (16 * column, 32 * row + 6)
// of its client area, which starts at (8, 11) of the main window's. A click is judged against
// these drawn faces, because they are what the user aims at; cells of any other pitch drift off
// the drawn rows and toggle a card the pointer is not on.
constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 11;
constexpr int kFaceWidth = 18;
constexpr int kFaceHeight = 32;
constexpr int kColumnPitch = 16;
constexpr int kRowPitch = 32;
constexpr int kFaceTop = 6;

bool FaceCovers(int index, int x, int y) {
  const int left = kPanelLeft + kColumnPitch * (index % kBlockSize);
  const int top = kPanelTop + kRowPitch * (index / kBlockSize) + kFaceTop;
  return x >= left && x < left + kFaceWidth && y >= top && y < top + kFaceHeight;
}

}  // namespace

DeckKnowledge::DeckKnowledge(TableMemory& memory, const SettingsValues& settings,
                             std::function<void()> onNewDeal)
    : memory_(memory), settings_(settings), onNewDeal_(std::move(onNewDeal)) {
  ResetDeckKnowledge();
}

void DeckKnowledge::ResetDeckKnowledge() {
  memory_.deck = FreshDeckKnowledge();
}

// The order of the steps matters: each one sees what the earlier ones did in the same read.
void DeckKnowledge::UpdateCardKnowledge(const TableRecord& record, CardSource& source) {
  const CardList hand = source.ReadHand();
  UpdateCardKnowledge(record, hand, source.ReadDiscardPile());
}

void DeckKnowledge::UpdateCardKnowledge(const TableRecord& record, const CardList& hand,
                                        const PileRead& pile) {
  // Step 1.
  if (IsSet(record, kNewDeal)) {
    NoteHandOver();
    ForgetDeal();
  }
  lastRecord_ = record;
  // Step 2.
  memory_.myHand = hand;
  // Step 3.
  TrackDiscardPile(pile.cards, pile.top, record);
  // Steps 4 to 8.
  MarkHandInDeck();
  CollectOpponentDiscards();
  MarkOpponentDiscards();
  MarkMyDiscards();
  MarkOpponentTakes();
  // Step 9.
  if (memory_.myHand.size() == 11 || IsSet(record, kPassButton))
    openingLatch_ = true;
  // Step 10.
  if (settings_.myCardsHide)
    HideMyCards();
  // Steps 11 and 12.
  TakeBackCards();
  ShowFlaggedCards();
  // Step 13.
  BuildHelpList();
  // Step 14.
  if (settings_.autoMark) {
    for (CCard& entry : memory_.deck)
      entry.helpsOpponent = entry.IsValid() && HelpListHolds(entry) ? 1 : 0;
  }
  // Step 15.
  if (settings_.showHandBlocks) {
    for (CCard& card : memory_.myHand)
      card.helpsOpponent = HelpListHolds(card) ? 1 : 0;
  }
}

// The deal just ended, as its last read left it: the opponent ended it when it was to move.
void DeckKnowledge::NoteHandOver() {
  if (memory_.myHand.empty())
    return;  // no read of the deal
  HandOver hand;
  hand.opponentWentOut = !IsSet(lastRecord_, kBrightStrip);
  hand.opponentThrows = static_cast<int>(memory_.opponentDiscards.size());
  hand.opponentDiscards = memory_.opponentDiscards;
  memory_.opponentStyle.AddHand(hand);
}

void DeckKnowledge::ForgetDeal() {
  openingLatch_ = false;
  offeredUpcard_ = CCard();
  coveredUpcard_ = CCard();
  memory_.ResetForNewDeal();  // the deck knowledge table included
  if (onNewDeal_)
    onNewDeal_();
}

void DeckKnowledge::MarkHandInDeck() {
  for (const CCard& card : memory_.myHand) {
    const auto entry = std::find_if(memory_.deck.begin(), memory_.deck.end(),
                                    [&](const CCard& e) { return LettersMatch(e, card); });
    if (entry != memory_.deck.end()) {
      entry->beenInHand = 1;
      entry->inHand = 1;
    }
  }
}

// A card on the pile that the user never held can only have come from the opponent.
void DeckKnowledge::CollectOpponentDiscards() {
  for (const CCard& card : memory_.discardHistory) {
    for (const CCard& entry : memory_.deck) {
      if (LettersMatch(entry, card) && !entry.beenInHand &&
          !Contains(memory_.opponentDiscards, card))
        memory_.opponentDiscards.push_back(card);
    }
  }
}

void DeckKnowledge::MarkOpponentDiscards() {
  for (const CCard& card : memory_.opponentDiscards) {
    for (CCard& entry : memory_.deck) {
      if (LettersMatch(entry, card)) {
        entry.discardedByOpponent = 1;
        entry.takenByOpponent = 0;
        entry.inHand = 0;
      }
    }
  }
}

// By identity: the user's discards must be marked even while their entries are blanked.
void DeckKnowledge::MarkMyDiscards() {
  for (const CCard& card : memory_.discardHistory) {
    const int index = DeckIndex(card);
    if (index < 0)
      continue;
    CCard& entry = memory_.deck[index];
    if (entry.beenInHand)
      entry.discardedByMe = 1;
    entry.inHand = 0;
  }
}

void DeckKnowledge::MarkOpponentTakes() {
  for (const CCard& card : memory_.opponentTaken) {
    const int index = DeckIndex(card);
    if (index < 0)
      continue;
    memory_.deck[index].beenInHand = 0;
    memory_.deck[index].takenByOpponent = 1;
  }
}

void DeckKnowledge::HideMyCards() {
  for (const CCard& card : memory_.myHand) {
    const auto entry = std::find_if(memory_.deck.begin(), memory_.deck.end(), [&](const CCard& e) {
      return LettersMatch(e, card) && !e.discardedByOpponent;
    });
    if (entry != memory_.deck.end()) {
      entry->rank = '.';
      entry->suit = '.';
    }
  }
}

// Whoever took a card from the pile was first booked as the opponent; a card that turns up in
// the user's hand was taken by the user.
void DeckKnowledge::TakeBackCards() {
  for (const CCard& card : memory_.myHand) {
    if (!Contains(memory_.opponentTaken, card))
      continue;
    for (CCard& entry : memory_.deck) {
      if (LettersMatch(entry, card))
        entry.takenByOpponent = 0;
    }
    RemoveCard(memory_.opponentTaken, card);
  }
}

void DeckKnowledge::ShowFlaggedCards() {
  for (int i = 0; i < kDeckSize; ++i) {
    CCard& entry = memory_.deck[i];
    if (entry.IsValid())
      continue;
    if (entry.takenByOpponent || entry.discardedByOpponent || entry.discardedByMe ||
        !settings_.myCardsHide) {
      const CCard identity = DeckCard(i);
      entry.rank = identity.rank;
      entry.suit = identity.suit;
    }
  }
}

void DeckKnowledge::TrackDiscardPile(const CardList& cards, const CCard& top,
                                     const TableRecord& record) {
  // While the PASS button is shown the upcard has not been discarded by anyone yet.
  const bool passOffered = IsSet(record, kPassButton);
  TrackOfferedUpcard(top, passOffered, record);
  memory_.upcard = CCard();  // an empty pile has none
  for (const CCard& card : cards) {
    const bool known = card.IsValid() && Contains(memory_.discardHistory, card);
    if (!known && card.IsSameCard(coveredUpcard_)) {
      // Back on top: the card above it was taken. It was the bottom of the pile all along.
      memory_.discardHistory.insert(memory_.discardHistory.begin(), card);
      coveredUpcard_ = CCard();
    } else if (!known && !passOffered) {
      memory_.discardHistory.push_back(card);
      memory_.lastTaken = CCard();
    }
    if (card.IsValid()) {
      memory_.upcard = card;
      RemoveCard(memory_.opponentTaken, card);  // back on the pile
    }
  }

  CardList& history = memory_.discardHistory;
  const bool topChanged = top.IsValid() && !history.empty() && !top.IsSameCard(history.back());
  if (!history.empty() && (topChanged || IsSet(record, kEmptyDiscardPile))) {
    const CCard last = history.back();
    if (!Contains(memory_.opponentTaken, last)) {
      memory_.opponentTaken.push_back(last);
      memory_.lastTaken = last;
      history.pop_back();
    }
  } else if (top.IsValid() && memory_.opponentTaken.empty() && history.size() == 2 &&
             !openingLatch_) {
    // The first upcard went to the opponent, who then discarded the card now on top.
    memory_.opponentTaken.push_back(history.front());
    history.erase(history.begin());
  }
}

// An upcard taken while the PASS button was shown never entered the discard history, so the
// pile cannot tell its take. Once it has left the pile and sits in the user's hand, the user took
// it and may not throw it this turn. While it stays on top after the PASS button has gone, the
// user passed it and the game wants the stock. This runs before the pile's new cards are booked,
// so a throw already made after the take still clears lastTaken.
void DeckKnowledge::TrackOfferedUpcard(const CCard& top, bool passOffered,
                                       const TableRecord& record) {
  memory_.upcardPassed = false;
  if (passOffered) {
    if (top.IsValid())
      offeredUpcard_ = top;
    return;
  }
  if (!offeredUpcard_.IsValid())
    return;
  const bool leftPile =
      IsSet(record, kEmptyDiscardPile) || (top.IsValid() && !top.IsSameCard(offeredUpcard_));
  if (!leftPile) {
    memory_.upcardPassed = true;
    return;
  }
  if (Contains(memory_.myHand, offeredUpcard_))
    memory_.lastTaken = offeredUpcard_;
  else if (top.IsValid())
    coveredUpcard_ = offeredUpcard_;  // or the opponent took it and threw the card now on top
  offeredUpcard_ = CCard();
}

void DeckKnowledge::BuildHelpList() {
  memory_.helpList.clear();
  for (int i = 0; i < kDeckSize; ++i) {
    if (!memory_.deck[i].takenByOpponent)
      continue;
    AppendSameRank(i);
    AppendRunNeighbours(i);
  }
}

// The taken card's letters come from its identity: an entry the opponent holds is always shown
// once the read has finished its showing step, and its identity is what it shows.
void DeckKnowledge::AppendSameRank(int index) {
  const CCard taken = DeckCard(index);
  const auto& deck = memory_.deck;
  const CardList& hand = memory_.myHand;
  const bool rankDead = std::any_of(deck.begin(), deck.end(), [&](const CCard& e) {
    return e.rank == taken.rank && !e.takenByOpponent && (e.discardedByMe || e.discardedByOpponent);
  });
  const auto held =
      std::count_if(hand.begin(), hand.end(), [&](const CCard& c) { return c.rank == taken.rank; });
  if (rankDead || held > 1)
    return;
  for (const CCard& entry : deck) {
    if (entry.rank == taken.rank && entry.suit != taken.suit)
      memory_.helpList.push_back(entry);
  }
  for (const CCard& card : hand) {
    if (card.rank == taken.rank)
      memory_.helpList.push_back(card);
  }
}

void DeckKnowledge::AppendRunNeighbours(int index) {
  const CCard taken = DeckCard(index);
  const int block = index / kBlockSize;
  const bool acesHigh = settings_.acesHigh;
  const auto& deck = memory_.deck;

  // Within a block a lower index is a higher rank. Without aces high an ace ends a run upward,
  // and an ace itself has no run neighbours at all.
  int up = 1;
  for (int j = index; j >= index - 2; --j) {
    if (!acesHigh && IsAceIndex(j))
      break;
    if (InBlock(j, block) && j != index) {
      if (!deck[j].IsValid() || IsDead(j))
        break;
      ++up;
    }
  }
  int down = 0;
  for (int j = index; j <= index + 2; ++j) {
    if (InBlock(j, block) && j != index) {
      if (!deck[j].IsValid() || IsDead(j))
        break;
      ++down;
    }
  }
  const int span = up + down;
  if (span < 3)
    return;
  const int reach = span == 3 ? 3 : 2;

  // Appends neighbour j; false ends that side of the run. A blanked neighbour is one of the
  // user's cards: the opponent would want it, and the run cannot pass through it.
  const auto visit = [&](int j) {
    if (!InBlock(j, block) || j == index)
      return true;
    if (!deck[j].IsValid()) {
      memory_.helpList.emplace_back(CCard::RankLetter(14 - j % kBlockSize), taken.suit);
      return false;
    }
    if (IsDead(j))
      return false;
    memory_.helpList.push_back(deck[j]);
    return true;
  };
  for (int j = index; j >= index - reach; --j) {
    if ((!acesHigh && IsAceIndex(j)) || !visit(j))
      break;
  }
  for (int j = index; j <= index + reach; ++j) {
    if ((!acesHigh && IsAceIndex(index)) || !visit(j))
      break;
  }
}

bool DeckKnowledge::IsDead(int index) const {
  const CCard& neighbour = memory_.deck[index];
  return std::any_of(memory_.deck.begin(), memory_.deck.end(), [&](const CCard& e) {
    return LettersMatch(e, neighbour) &&
           (e.discardedByMe || e.discardedByOpponent || e.takenByOpponent);
  });
}

bool DeckKnowledge::HelpListHolds(const CCard& card) const {
  return Contains(memory_.helpList, card);
}

void DeckKnowledge::ToggleDeckMark(int x, int y) {
  // Neighbouring faces overlap by 2 pixels; the later one, drawn on top, takes the click.
  int hit = -1;
  for (int i = 0; i < kDeckSize; ++i) {
    if (FaceCovers(i, x, y))
      hit = i;
  }
  if (hit >= 0)
    memory_.deck[hit].helpsOpponent = memory_.deck[hit].helpsOpponent ? 0 : 1;
}
