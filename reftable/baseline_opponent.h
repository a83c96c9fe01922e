#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "reftable/table_player.h"
#include "reftable/table_random.h"

// The table's own opponent: plain, exact and without memory of the opponent's cards.
// - It takes the face-up card (the first upcard included) only when the card forms a meld with
//   its hand; otherwise it draws from the stock, or passes the first upcard.
// - It throws, of the cards it may throw, one that leaves the least deadwood for the other ten,
//   ties broken at random, and never the same card after drawing the same card twice in a hand
//   (without that, two such players can hand a pair of cards back and forth for ever).
// - It knocks as soon as the deadwood left is within the limit; with none left that is gin.
//   Players that differ only in when they knock change KnocksWith.
class BaselineOpponent : public TablePlayer {
 public:
  static constexpr int kDefaultThinkMs = 900;

  explicit BaselineOpponent(std::uint64_t seed, int thinkMs = kDefaultThinkMs)
      : random_(seed), thinkMs_(thinkMs) {}

  std::optional<Action> Decide(const GinGame& game, int seat) override;

  // How long it seems to think before each move; the table's screen layer waits this long.
  int ThinkMs() const { return thinkMs_; }
  void SetThinkMs(int thinkMs) { thinkMs_ = thinkMs; }

 protected:
  // Whether to knock with the throw chosen, which leaves `deadwoodLeft` (the seat is to throw).
  virtual bool KnocksWith(const GinGame& game, int deadwoodLeft) const;

 private:
  bool WantsUpcard(const GinGame& game, int seat) const;
  bool Used(const TableCard& drawn, const TableCard& thrown) const;
  Action ChooseThrow(const GinGame& game, int seat);
  void ForgetOldHand(const GinGame& game);

  TableRandom random_;
  int thinkMs_;
  std::uint64_t deal_ = 0;
  std::set<std::pair<int, int>> usedPairs_;  // (drawn, thrown) card ids in this hand
};
