#include "reftable/gin_chaser.h"

bool GinChaser::KnocksWith(const GinGame& game, int deadwoodLeft) const {
  // The seats throw in turn from the first throw of the hand on, so before this throw the seat
  // to throw has made half of the hand's throws, rounded down.
  const int turn = game.DiscardsThisHand() / 2 + 1;
  if (turn <= kKnockingTurns)
    return BaselineOpponent::KnocksWith(game, deadwoodLeft);
  return deadwoodLeft == 0;
}
