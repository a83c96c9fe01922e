#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "reftable/gin_game.h"
#include "reftable/table_player.h"

// What a run of games between a tested player and its opponent adds up to, from the tested
// player's side whichever seat it sat in. "Made" counts the hands the tested player ended that
// way, "suffered" those its opponent did: an undercut made is a knock of the opponent's that the
// tested player undercut.
struct DuelTally {
  int games = 0;
  int wins = 0;  // games won by the tested player
  int hands = 0;
  int ginMade = 0;
  int ginSuffered = 0;
  int knockMade = 0;  // knocks that stood
  int knockSuffered = 0;
  int undercutMade = 0;
  int undercutSuffered = 0;
  int voids = 0;
  int pileTakesMade = 0;          // the opponent's throws the tested player took from the pile
  int pileTakesSuffered = 0;      // the tested player's throws its opponent took
  std::int64_t netPoints = 0;     // the tested player's points scored minus its opponent's
  std::int64_t discards = 0;      // knock and gin throws included
  int fallbacks = 0;              // moves that named no legal action and were replaced
  std::array<int, 3> pairsWon{};  // seat-swapped pairs in which it won no game, one or both

  int Pairs() const { return pairsWon[0] + pairsWon[1] + pairsWon[2]; }
  DuelTally& operator+=(const DuelTally& other);
  bool operator==(const DuelTally&) const = default;
};

// Plays the game on from where it stands to its end, the tested player in `testedSeat`. The
// rules end every hand (the baseline opponent never repeats a throw), so this returns. Players
// tell deals apart by the game's deal number: give each game object players of its own.
void PlayDuelGame(GinGame& game, TablePlayer& tested, TablePlayer& opponent, int testedSeat,
                  DuelTally& tally);

// A fresh player for one game; every call must make the same player, seeds included.
using PlayerMaker = std::function<std::unique_ptr<TablePlayer>()>;

// One deal played twice with the seats swapped: both games start from the same configuration
// (seed included) and first dealer, so the tested player is dealt in the second game what its
// opponent was dealt in the first. The tested player sits in seat 0 first, then in seat 1.
void PlayDuelPair(const GameConfig& config, int firstDealer, const PlayerMaker& tested,
                  const PlayerMaker& opponent, DuelTally& tally);

// The smallest sensible legal move in place of one that was not: pass the first upcard, draw
// from the stock, throw the highest deadwood card.
Action FallbackAction(const GinGame& game, int seat);

struct Interval {
  double low = 0;
  double high = 0;
};
// The 95 % interval of the tested player's game win rate, taken over the seat-swapped pairs
// (the two games of a pair share their deal and are not independent): the mean of the pairs'
// wins ± 1.96 standard deviations of that mean, halved, within 0 and 1. Fewer than two pairs
// say nothing: 0 to 1.
Interval PairWinRateInterval(const DuelTally& tally);
