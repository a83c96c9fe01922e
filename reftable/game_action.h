#pragma once

#include "reftable/table_card.h"

// What a seat (or, for NextHand and NewGame, the table) asks the game to do.
enum class ActionKind { kTakeUpcard, kPass, kDrawStock, kDiscard, kKnock, kNextHand, kNewGame };

struct Action {
  ActionKind kind = ActionKind::kDrawStock;
  TableCard card;  // Discard and Knock: the card to throw

  static Action TakeUpcard() { return {ActionKind::kTakeUpcard, {}}; }
  static Action Pass() { return {ActionKind::kPass, {}}; }
  static Action DrawStock() { return {ActionKind::kDrawStock, {}}; }
  static Action Discard(const TableCard& card) { return {ActionKind::kDiscard, card}; }
  // Throws the card and knocks; with no deadwood left this is gin.
  static Action Knock(const TableCard& card) { return {ActionKind::kKnock, card}; }
  static Action NextHand() { return {ActionKind::kNextHand, {}}; }
  static Action NewGame() { return {ActionKind::kNewGame, {}}; }

  friend bool operator==(const Action&, const Action&) = default;
};

// Why the game refused an action. A refused action changes nothing.
enum class GameError {
  kNone,
  kNoSuchSeat,
  kNotYourTurn,      // the other seat is to move, or the hand or game is over
  kWrongPhase,       // the action does not belong to the phase (a pass after the offer, ...)
  kMustDrawStock,    // both passed the first upcard: the non-dealer draws from the stock
  kPileEmpty,        // nothing to take from the discard pile
  kNotInHand,        // the card to throw is not in the seat's hand
  kTakenFromPile,    // the card taken from the pile cannot be thrown in the same turn
  kAboveKnockLimit,  // the deadwood after the discard is above the knock limit
  kBadDeal,          // a stacked deal that is not a deal
};

const char* ErrorText(GameError error);
