#pragma once

#include "engine/card.h"

// A finished hand as the deal's last read of the card table left it.
struct HandOver {
  // The opponent was to move when the hand ended: it knocked or went gin, or its throw left too
  // few cards in the stock to play on.
  bool opponentWentOut = false;
  int opponentThrows = 0;     // the opponent's throws seen in the hand
  CardList opponentDiscards;  // in the order they came, the deal's first upcard first
};

// What the finished hands say about the opponent's way of going out: as soon as the knock
// limit allows, or holding out for gin after its first few turns. The strong engine's playouts
// deal the opponent that way once the evidence is plain. And its way of throwing: always its
// highest unmatched card, or one a few points lower that keeps more ways to meld, which its
// first throws of a deal show. The evidence is bounded, so that a new opponent's ways show
// within a few hands.
class OpponentStyle {
 public:
  // How sure the odds of the opponent's way of going out must be, one way or the other, before
  // the strong engine's playouts deal the opponent that way alone.
  static constexpr double kPlainOdds = 0.6;

  void AddHand(const HandOver& hand);
  // The odds, as a probability, that the opponent knocks as soon as it can. Before the first
  // finished hand, the first guess: most players do.
  double KnocksEarlyOdds() const;
  // The odds that the opponent throws to keep ways to meld rather than always its highest
  // unmatched card, from the finished hands and the deal's throws so far.
  double KeepsOutsOdds(const CardList& dealThrows) const;

 private:
  // Log odds sure enough of knocking early (above kPlainOdds) for the strong engine to play a new
  // opponent that way from its first hand, and not so sure that a few hands held long do not
  // undo it.
  static constexpr double kFirstGuess = 0.75;

  static double ThrowEvidence(const CardList& opponentDiscards);

  double logOdds_ = kFirstGuess;  // natural logarithm of knocks-early against holds-for-gin
  double throwLogOdds_ = 0;       // natural logarithm of keeps-outs against throws-highest
};
