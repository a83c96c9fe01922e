#pragma once

#include <vector>

#include "engine/card.h"

// The little a scan needs of a card, looked up once instead of at every comparison.
struct ScanCard {
  char rank = '.';
  char suit = '.';
  int rankNumber = 0;
  int value = 0;  // deadwood points with aces low: meld evaluation never counts aces high

  static ScanCard Of(const CCard& card) {
    return {card.rank, card.suit, card.GetRankNumber(), card.GetValue(false)};
  }
};

// Two neighbours of one suit in a run. A king and an ace only count as neighbours with aces high
// and only in orderings that open with an ace.
inline bool AreRunNeighbours(const ScanCard& a, const ScanCard& b, bool acesHigh,
                             bool opensWithAce) {
  if (a.suit != b.suit)
    return false;
  const int gap =
      a.rankNumber > b.rankNumber ? a.rankNumber - b.rankNumber : b.rankNumber - a.rankNumber;
  return gap == 1 || (acesHigh && opensWithAce && gap == 12);
}

// The run candidate and the set candidate of a scan, both ending at the current card.
struct MeldCandidates {
  enum class Step { kRun, kSet, kBreak };

  int runLength = 0;
  int runPoints = 0;
  int setLength = 0;
  int setPoints = 0;

  void Restart(int value) {
    runLength = setLength = 1;
    runPoints = setPoints = value;
  }

  // Tries to extend a candidate with `card` after `previous`. A set that is complete is never
  // tested as a run step, and a complete run never takes a card of the same rank.
  Step Extend(const ScanCard& previous, const ScanCard& card, int minLength, bool acesHigh,
              bool opensWithAce) {
    if (setLength < minLength && AreRunNeighbours(previous, card, acesHigh, opensWithAce)) {
      ++runLength;
      runPoints += card.value;
      setLength = 1;
      setPoints = card.value;
      return Step::kRun;
    }
    if (runLength < minLength && card.rank == previous.rank) {
      ++setLength;
      setPoints += card.value;
      runLength = 1;
      runPoints = card.value;
      return Step::kSet;
    }
    return Step::kBreak;
  }

  // The candidate that forms a meld now, a set before a run: its length, or 0 for none.
  int CompleteLength(int minLength) const {
    if (setLength >= minLength)
      return setLength;
    return runLength >= minLength ? runLength : 0;
  }
  int CompletePoints(int minLength) const {
    if (setLength >= minLength)
      return setPoints;
    return runLength >= minLength ? runPoints : 0;
  }
  // Points of the cards that a later card could still bring into a meld.
  int LivePoints() const { return runPoints > setPoints ? runPoints : setPoints; }
};

// Reads `cards` in the order `ordering` gives and greedily cuts it into runs and sets. Returns the
// deadwood points left, -1 when the ordering does not fit the cards, and leaves the melds found
// in `melds`.
int ScanMelds(const std::vector<int>& ordering, const CardList& cards, int minLength, bool acesHigh,
              MeldList& melds);
