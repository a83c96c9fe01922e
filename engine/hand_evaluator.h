#pragma once

#include <vector>

#include "engine/card.h"
#include "engine/random_source.h"

// Splits hands into melds and deadwood: exhaustively for up to seven cards, by random seven-card
// samples and a completion step for larger hands. Runs on the search thread only.
class HandEvaluator {
 public:
  static constexpr int kSampleSize = 7;
  static constexpr int kMaxGroups = 25;
  static constexpr int kNoOrderingYet = 110;  // above the deadwood of any hand the search sees

  HandEvaluator(RandomSource& random, bool acesHigh) : random_(random), acesHigh_(acesHigh) {}
  virtual ~HandEvaluator() = default;

  // Deadwood points of one ordering; the melds it cuts are left in Scratch().
  int ScanMelds(const std::vector<int>& ordering, const CardList& cards, int minLength);
  const MeldList& Scratch() const { return scratch_; }

  // `count` distinct cards of `cards`, drawn with rand() (never more than the list holds).
  CardList RandomSample(const CardList& cards, int count);

  // Fills `melds` and `deadwood` (deadwood in hand order) and returns the points held in melds.
  int EvaluateHand(const CardList& hand, MeldList& melds, CardList& deadwood, int minLength,
                   int samples);

 private:
  // The melds of the first best ordering of `cards`; empty when none beats kNoOrderingYet.
  MeldList BestMelds(const CardList& cards, int minLength);
  // Completes each group to a whole hand and keeps the best completion.
  MeldList CompleteGroups(const CardList& hand, const MeldList& groups, int minLength);

  RandomSource& random_;
  bool acesHigh_;
  MeldList scratch_;
};

int MeldListPoints(const MeldList& melds);
bool ContainsCard(const CardList& cards, const CCard& card);
