#pragma once

#include <cstdint>

#include "reftable/gin_game.h"
#include "reftable/table_player.h"

// What a run of games between a first and a second player adds up to, from the first player's
// side where it has one.
struct DuelTally {
  int games = 0;
  int wins = 0;  // games won by the first player
  int hands = 0;
  int gin = 0;
  int knock = 0;
  int undercut = 0;
  int voids = 0;
  std::int64_t netPoints = 0;  // the first player's points scored minus the second's
  std::int64_t discards = 0;   // knock and gin throws included
  int fallbacks = 0;           // moves that named no legal action and were replaced
};

// Plays the game on from where it stands to its end, the first player in seat 0. The rules end
// every hand (the baseline opponent never repeats a throw), so this returns. Players tell deals
// apart by the game's deal number: give each game object players of its own.
void PlayDuelGame(GinGame& game, TablePlayer& first, TablePlayer& second, DuelTally& tally);

// The smallest sensible legal move in place of one that was not: pass the first upcard, draw
// from the stock, throw the highest deadwood card.
Action FallbackAction(const GinGame& game, int seat);

struct Interval {
  double low = 0;
  double high = 0;
};
// Wilson score interval for a proportion at 95% confidence.
Interval WilsonInterval(int successes, int trials);
