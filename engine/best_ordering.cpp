#include "engine/best_ordering.h"

#include <algorithm>
#include <cassert>

BestOrdering::BestOrdering(const CardList& cards, int minLength, bool acesHigh)
    : count_(std::min(static_cast<int>(cards.size()), kMaxCards)),
      minLength_(minLength),
      acesHigh_(acesHigh) {
  assert(static_cast<int>(cards.size()) <= kMaxCards);
  for (int i = 0; i < count_; ++i)
    cards_[i] = ScanCard::Of(cards[i]);
  MarkUnmeldable();
}

// A card that has too few cards of its rank for a set, and too few suited cards linked to it by
// neighbouring ranks for a run, ends up as deadwood in every ordering.
void BestOrdering::MarkUnmeldable() {
  std::array<int, kMaxCards> component{};
  for (int i = 0; i < count_; ++i)
    component[i] = i;
  // Union of run neighbours; kings and aces are linked whenever they might be with aces high.
  bool merged = true;
  while (merged) {
    merged = false;
    for (int a = 0; a < count_; ++a)
      for (int b = 0; b < count_; ++b)
        if (component[a] < component[b] &&
            AreRunNeighbours(cards_[a], cards_[b], acesHigh_, true)) {
          component[b] = component[a];
          merged = true;
        }
  }
  unmeldablePoints_ = 0;
  for (int i = 0; i < count_; ++i) {
    int sameRank = 0, sameRun = 0;
    for (int j = 0; j < count_; ++j) {
      sameRank += cards_[j].rank == cards_[i].rank;
      sameRun += component[j] == component[i];
    }
    unmeldable_[i] = sameRank < minLength_ && sameRun < minLength_;
    if (unmeldable_[i])
      unmeldablePoints_ += cards_[i].value;
  }
}

bool BestOrdering::Find(int limit) {
  best_ = limit;
  done_ = false;
  bool found = false;
  if (count_ == 0) {
    found = 0 < limit;
    if (found)
      best_ = 0;
    return found;
  }
  const int before = best_;
  Node root;
  root.unmeldableLeft = unmeldablePoints_;
  Descend(0, 0, root);
  return best_ < before;
}

void BestOrdering::Descend(int depth, unsigned used, const Node& node) {
  const bool last = depth == count_ - 1;
  for (int index = 0; index < count_ && !done_; ++index) {
    if (used & (1u << index))
      continue;
    const ScanCard& card = cards_[index];
    ordering_[depth] = index;
    Node next = node;
    next.total += card.value;
    if (unmeldable_[index])
      next.unmeldableLeft -= card.value;

    if (depth == 0) {
      opensWithAce_ = card.rank == 'A';
      next.candidates.Restart(card.value);
    } else {
      const ScanCard& previous = cards_[ordering_[depth - 1]];
      const auto step =
          next.candidates.Extend(previous, card, minLength_, acesHigh_, opensWithAce_);
      if (step == MeldCandidates::Step::kBreak) {
        next.emitted += next.candidates.CompletePoints(minLength_);
        next.candidates.Restart(card.value);
      } else if (last) {
        next.emitted += next.candidates.CompletePoints(minLength_);
      }
    }

    if (last) {
      const int deadwood = next.total - next.emitted;
      if (deadwood < best_) {
        best_ = deadwood;
        bestOrdering_ = ordering_;
        done_ = best_ <= unmeldablePoints_;  // nothing can do better
      }
      continue;
    }
    const int fixedDeadwood = next.total - next.emitted - next.candidates.LivePoints();
    if (fixedDeadwood + next.unmeldableLeft < best_)
      Descend(depth + 1, used | (1u << index), next);
  }
}

std::vector<int> BestOrdering::Ordering() const {
  return std::vector<int>(bestOrdering_.begin(), bestOrdering_.begin() + count_);
}
