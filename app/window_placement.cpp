#include "app/window_placement.h"

#include <algorithm>

bool Covers(const Rect& own, const Rect& game) {
  return own.left <= game.right && game.left <= own.right && own.top <= game.bottom &&
         game.top <= own.bottom;
}

std::optional<Rect> PlaceBesideGame(const Rect& own, const Rect& game, const Rect& screen) {
  if (!Covers(own, game))
    return std::nullopt;
  const int width = own.right - own.left, height = own.bottom - own.top;
  const int top = std::clamp(own.top, screen.top, std::max(screen.top, screen.bottom - height));
  if (game.right + 1 + width <= screen.right)
    return Rect{game.right + 1, top, game.right + 1 + width, top + height};
  if (game.left - 1 - width >= screen.left)
    return Rect{game.left - 1 - width, top, game.left - 1, top + height};
  return std::nullopt;
}
