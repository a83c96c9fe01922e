#pragma once

#include <optional>

#include "base/geometry.h"

// Where Tavlo's window goes so that it does not cover the game: beside the game's window on the
// right where the screen has room for it, else on the left, at the same height as far as the
// screen allows. None when it covers nothing of the game, or when neither side has room.
// Rectangles are inclusive, in screen pixels.
std::optional<Rect> PlaceBesideGame(const Rect& own, const Rect& game, const Rect& screen);
bool Covers(const Rect& own, const Rect& game);
