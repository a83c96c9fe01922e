#pragma once

#include <optional>

#include "reftable/game_action.h"
#include "reftable/gin_game.h"

// One side of the table in a match the table runs by itself.
class TablePlayer {
 public:
  virtual ~TablePlayer() = default;
  // Called at every state of a deal in play, for both seats, before the seat to move decides: a
  // player that reads the table as a screen would learns everything it could have seen.
  virtual void Observe(const GinGame& /*game*/, int /*seat*/) {}
  // The move of the seat to move; nothing when the player has no move to offer.
  virtual std::optional<Action> Decide(const GinGame& game, int seat) = 0;
};
