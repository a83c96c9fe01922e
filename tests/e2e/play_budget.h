#pragma once

#include "reftable/gin_game.h"

// How much the AutoPlay tests play. The sanitizer presets build them with
// TAVLO_SANITIZER_BUILD: there every read of the table costs ten times and more what it costs
// natively, and a game of a hundred points takes a minute or more. What those builds look for (a
// race between the play cycle and the engine's search thread, a bad memory access on some
// screen) needs the threads to meet, which they do at every move, and each screen and click to
// be gone through; not many hands. So there the AutoPlay tests play short, and the plain build
// plays everything at full length. (The match tests beside them play whole games in every build:
// they are the ones that go through every screen, the tall page's questions included.)
#ifdef TAVLO_SANITIZER_BUILD
inline constexpr bool kShortPlay = true;
#else
inline constexpr bool kShortPlay = false;
#endif

// The score that ends a game: the table's own, or in short play a few hands' worth, each game
// still ending with its result, its end screen and the start of the next.
inline constexpr int kTargetScore = kShortPlay ? 30 : GameConfig{}.targetScore;
