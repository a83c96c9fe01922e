#pragma once

// A finished hand as the deal's last read of the card table left it.
struct HandOver {
  // The opponent was to move when the hand ended: it knocked or went gin, or its throw left too
  // few cards in the stock to play on.
  bool opponentWentOut = false;
  int opponentThrows = 0;  // the opponent's throws seen in the hand
};

// What the finished hands say about the opponent's way of going out: as soon as the knock
// limit allows, or holding out for gin after its first few turns. The strong engine's playouts
// deal the opponent that way once the evidence is plain. The evidence is bounded, so that a new
// opponent's ways show within a few hands.
class OpponentStyle {
 public:
  void AddHand(const HandOver& hand);
  // The odds, as a probability, that the opponent knocks as soon as it can; one half before the
  // first finished hand.
  double KnocksEarlyOdds() const;

 private:
  double logOdds_ = 0;  // natural logarithm of knocks-early against holds-for-gin
};
