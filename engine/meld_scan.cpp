#include "engine/meld_scan.h"

namespace {

void Emit(const std::vector<int>& ordering, const CardList& cards, int first, int length,
          MeldList& melds) {
  Meld meld;
  meld.reserve(length);
  for (int p = first; p < first + length; ++p)
    meld.push_back(cards[ordering[p]]);
  melds.push_back(std::move(meld));
}

}  // namespace

int ScanMelds(const std::vector<int>& ordering, const CardList& cards, int minLength, bool acesHigh,
              MeldList& melds) {
  melds.clear();
  const int count = static_cast<int>(ordering.size());
  if (ordering.size() != cards.size())
    return -1;
  for (int index : ordering)
    if (index < 0 || index >= count)
      return -1;
  if (count == 0)
    return 0;

  const bool opensWithAce = cards[ordering[0]].rank == 'A';
  MeldCandidates candidates;
  int total = 0;
  ScanCard previous;
  for (int i = 0; i < count; ++i) {
    const ScanCard card = ScanCard::Of(cards[ordering[i]]);
    total += card.value;
    if (i == 0) {
      candidates.Restart(card.value);
    } else if (candidates.Extend(previous, card, minLength, acesHigh, opensWithAce) ==
               MeldCandidates::Step::kBreak) {
      if (const int length = candidates.CompleteLength(minLength)) {
        total -= candidates.CompletePoints(minLength);
        Emit(ordering, cards, i - length, length, melds);
      }
      candidates.Restart(card.value);
    } else if (i == count - 1) {
      if (const int length = candidates.CompleteLength(minLength)) {
        total -= candidates.CompletePoints(minLength);
        Emit(ordering, cards, i - length + 1, length, melds);
      }
    }
    previous = card;
  }
  return total;
}
