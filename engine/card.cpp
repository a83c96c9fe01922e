#include "engine/card.h"

#include <algorithm>
#include <string>

int CCard::GetValue(bool acesHigh) const {
  switch (rank) {
    case 'A':
      return acesHigh ? 15 : 1;
    case 'T':
    case 'J':
    case 'Q':
    case 'K':
      return 10;
    default:
      return rank >= '2' && rank <= '9' ? rank - '0' : 0;
  }
}

int CCard::GetRankNumber() const {
  switch (rank) {
    case 'A':
      return 1;
    case 'T':
      return 10;
    case 'J':
      return 11;
    case 'Q':
      return 12;
    case 'K':
      return 13;
    default:
      return rank >= '2' && rank <= '9' ? rank - '0' : 0;
  }
}

char CCard::RankLetter(int n) {
  if (n >= 2 && n <= 9)
    return static_cast<char>('0' + n);
  switch (n) {
    case 10:
      return 'T';
    case 11:
      return 'J';
    case 12:
      return 'Q';
    case 13:
      return 'K';
    case 14:
      return 'A';
    default:
      return '.';
  }
}

bool ByRankAscending(const CCard& a, const CCard& b) {
  return a.GetRankNumber() < b.GetRankNumber();
}

bool BySuitDescending(const CCard& a, const CCard& b) {
  return static_cast<unsigned char>(a.suit) > static_cast<unsigned char>(b.suit);
}

static int MeldPoints(const Meld& meld) {
  int points = 0;
  for (const CCard& card : meld)
    points += card.GetValue(false);
  return points;
}

bool MeldOrder(const Meld& a, const Meld& b) {
  const int pointsA = MeldPoints(a), pointsB = MeldPoints(b);
  if (pointsA != pointsB)
    return pointsA < pointsB;
  const CCard first;  // an empty meld sorts as if it began with a default card
  const CCard& headA = a.empty() ? first : a.front();
  const CCard& headB = b.empty() ? first : b.front();
  if (headA.GetRankNumber() != headB.GetRankNumber())
    return headA.GetRankNumber() < headB.GetRankNumber();
  return BySuitDescending(headA, headB);
}

void OrderMeldForDisplay(Meld& meld) {
  std::stable_sort(meld.begin(), meld.end(), [](const CCard& a, const CCard& b) {
    if (a.GetRankNumber() != b.GetRankNumber())
      return ByRankAscending(a, b);
    return BySuitDescending(a, b);
  });
}

CCard DeckCard(int index) {
  if (index < 0 || index >= kDeckSize)
    return CCard();
  return CCard(CCard::RankLetter(14 - index % 13), kDeckSuits[index / 13]);
}

int DeckIndex(const CCard& card) {
  const auto suit = std::find(kDeckSuits.begin(), kDeckSuits.end(), card.suit);
  const int rank = card.GetRankNumber();
  if (suit == kDeckSuits.end() || rank == 0)
    return -1;
  const int rankOffset = rank == 1 ? 0 : 14 - rank;
  return static_cast<int>(suit - kDeckSuits.begin()) * 13 + rankOffset;
}

std::string CardText(const CCard& card) {
  return std::string{card.rank, card.suit};
}
