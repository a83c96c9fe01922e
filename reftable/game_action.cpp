#include "reftable/game_action.h"

const char* ErrorText(GameError error) {
  switch (error) {
    case GameError::kNone:
      return "ok";
    case GameError::kNoSuchSeat:
      return "no such seat";
    case GameError::kNotYourTurn:
      return "not this seat's turn";
    case GameError::kWrongPhase:
      return "not possible at this point of the game";
    case GameError::kMustDrawStock:
      return "both passed the upcard: draw from the stock";
    case GameError::kPileEmpty:
      return "the discard pile is empty";
    case GameError::kNotInHand:
      return "the card is not in the hand";
    case GameError::kTakenFromPile:
      return "the card taken from the pile cannot be thrown this turn";
    case GameError::kAboveKnockLimit:
      return "too much deadwood to knock";
    case GameError::kBadDeal:
      return "not a deal: ten distinct cards each, an upcard, and a stock of distinct cards";
  }
  return "unknown error";
}
