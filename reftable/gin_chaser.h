#pragma once

#include "reftable/baseline_opponent.h"

// An opponent that knocks only early: within its first three turns of a hand it knocks as the
// baseline does, whenever the deadwood left is within the limit; after that it plays for gin,
// never knocking with deadwood and going gin as soon as a throw leaves none. It takes and throws
// as the baseline does, the no-repeat rule included, so two of them cannot loop either.
class GinChaser : public BaselineOpponent {
 public:
  static constexpr int kKnockingTurns = 3;

  using BaselineOpponent::BaselineOpponent;

 protected:
  bool KnocksWith(const GinGame& game, int deadwoodLeft) const override;
};
