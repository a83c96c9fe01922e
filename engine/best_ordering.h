#pragma once

#include <array>
#include <vector>

#include "engine/meld_scan.h"

// Finds, among all orderings of a few cards taken in lexicographic order, the first one whose
// scan leaves the least deadwood below a limit: exactly what trying every ordering with
// ScanMelds and keeping only strict improvements finds, without scanning them all.
//
// The orderings are walked as a tree of shared prefixes, so each prefix is scanned once, and a
// prefix is abandoned as soon as the deadwood it has already fixed, plus the cards that can join
// no meld at all, reaches the best total found so far.
class BestOrdering {
 public:
  static constexpr int kMaxCards = 12;

  BestOrdering(const CardList& cards, int minLength, bool acesHigh);

  // Returns true when some ordering leaves less than `limit` points.
  bool Find(int limit);

  int Deadwood() const { return best_; }
  std::vector<int> Ordering() const;

 private:
  struct Node {
    int total = 0;    // points of the cards placed
    int emitted = 0;  // points of the melds already cut off
    int unmeldableLeft = 0;
    MeldCandidates candidates;
  };

  void MarkUnmeldable();
  void Descend(int depth, unsigned used, const Node& node);

  int count_;
  int minLength_;
  bool acesHigh_;
  bool opensWithAce_ = false;
  std::array<ScanCard, kMaxCards> cards_{};
  std::array<bool, kMaxCards> unmeldable_{};
  int unmeldablePoints_ = 0;

  std::array<int, kMaxCards> ordering_{};
  std::array<int, kMaxCards> bestOrdering_{};
  int best_ = 0;
  bool done_ = false;
};
