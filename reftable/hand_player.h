#pragma once

#include "reftable/gin_game.h"

// A user playing by hand, as the tests and the table program stand in for one while Tavlo
// watches and learns the site: the upcard taken in odd deals (which leaves the pile empty) and
// passed in even ones, a card drawn from the stock, and the card drawn thrown (after taking the
// upcard, the first other card). One move a call; false when the seat is not to move.
bool PlayOneMoveByHand(GinGame& game, int seat);
