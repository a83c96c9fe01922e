#include "reftable/hand_player.h"

bool PlayOneMoveByHand(GinGame& game, int seat) {
  if (game.ToMove() != seat)
    return false;
  switch (game.GetPhase()) {
    case Phase::kOfferToNonDealer:
    case Phase::kOfferToDealer:
      return (game.DealNumber() % 2 ? game.TakeUpcard(seat) : game.Pass(seat)) == GameError::kNone;
    case Phase::kDraw:
      return game.DrawStock(seat) == GameError::kNone;
    case Phase::kDiscard: {
      const std::vector<TableCard>& hand = game.Hand(seat);
      const TableCard drawn = *game.DrawnCard();
      const TableCard thrown = !game.DrawnFromPile()   ? drawn
                               : hand.front() == drawn ? hand[1]
                                                       : hand.front();
      return game.Discard(seat, thrown) == GameError::kNone;
    }
    default:
      return false;
  }
}
