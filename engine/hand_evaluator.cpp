#include "engine/hand_evaluator.h"

#include <algorithm>

#include "engine/best_ordering.h"
#include "engine/meld_scan.h"

int MeldListPoints(const MeldList& melds) {
  int points = 0;
  for (const Meld& meld : melds)
    for (const CCard& card : meld)
      points += card.GetValue(false);
  return points;
}

bool ContainsCard(const CardList& cards, const CCard& card) {
  return std::any_of(cards.begin(), cards.end(),
                     [&](const CCard& c) { return c.IsSameCard(card); });
}

namespace {

bool IsInAnyMeld(const MeldList& melds, const CCard& card) {
  return std::any_of(melds.begin(), melds.end(),
                     [&](const Meld& meld) { return ContainsCard(meld, card); });
}

bool HasSameCards(const Meld& a, const Meld& b) {
  return a.size() == b.size() &&
         std::all_of(a.begin(), a.end(), [&](const CCard& c) { return ContainsCard(b, c); });
}

}  // namespace

int HandEvaluator::ScanMelds(const std::vector<int>& ordering, const CardList& cards,
                             int minLength) {
  return ::ScanMelds(ordering, cards, minLength, acesHigh_, scratch_);
}

CardList HandEvaluator::RandomSample(const CardList& cards, int count) {
  CardList pool = cards;
  CardList sample;
  count = std::min(count, static_cast<int>(cards.size()));
  sample.reserve(count);
  while (static_cast<int>(sample.size()) < count) {
    const int pick = random_.Rand() % static_cast<int>(pool.size());
    sample.push_back(pool[pick]);
    pool.erase(pool.begin() + pick);
    std::reverse(pool.begin(), pool.end());
  }
  return sample;
}

MeldList HandEvaluator::BestMelds(const CardList& cards, int minLength) {
  BestOrdering search(cards, minLength, acesHigh_);
  if (!search.Find(kNoOrderingYet))
    return {};
  ScanMelds(search.Ordering(), cards, minLength);
  return scratch_;
}

MeldList HandEvaluator::CompleteGroups(const CardList& hand, const MeldList& groups,
                                       int minLength) {
  MeldList best;
  int bestScore = -1;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const Meld& group = groups[g];
    // A group with the same cards as an earlier one completes to the same score, and on equal
    // scores the earlier group wins.
    const bool seen = std::any_of(groups.begin(), groups.begin() + g, [&](const Meld& earlier) {
      return HasSameCards(earlier, group);
    });
    if (seen)
      continue;
    CardList rest;
    for (const CCard& card : hand)
      if (!ContainsCard(group, card))
        rest.push_back(card);
    MeldList completion = BestMelds(rest, minLength);
    completion.push_back(group);
    const int score = MeldListPoints(completion);
    if (score > bestScore) {
      bestScore = score;
      best = std::move(completion);
    }
  }
  return best;
}

int HandEvaluator::EvaluateHand(const CardList& hand, MeldList& melds, CardList& deadwood,
                                int minLength, int samples) {
  const int size = static_cast<int>(hand.size());
  const int sampleSize = std::min(size, kSampleSize);
  const int passes = size <= kSampleSize ? 1 : samples;

  CardList collected;
  MeldList groups;
  for (int pass = 0; pass < passes; ++pass) {
    const CardList sample = RandomSample(hand, sampleSize);
    for (const Meld& meld : BestMelds(sample, minLength)) {
      if (static_cast<int>(groups.size()) < kMaxGroups)
        groups.push_back(meld);
      for (const CCard& card : meld)
        if (!ContainsCard(collected, card))
          collected.push_back(card);
    }
  }

  if (collected.size() >= 10)
    melds = CompleteGroups(hand, groups, minLength);
  else if (!collected.empty())
    melds = BestMelds(collected, minLength);
  else
    melds.clear();

  deadwood.clear();
  for (const CCard& card : hand)
    if (!IsInAnyMeld(melds, card))
      deadwood.push_back(card);
  return MeldListPoints(melds);
}
