#include "app/window_placement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, MovesBesideTheGameWhereTheScreenHasRoom) {
  const Rect screen{0, 0, 1599, 1199};
  const Rect tavlo{0, 0, 299, 499};  // where it opens: at the top left
  const struct {
    const char* what;
    Rect game;
    std::optional<Rect> placed;
  } cases[] = {
      {"under it: to the right of the game", {100, 0, 949, 679}, Rect{950, 0, 1249, 499}},
      {"no room either side", {200, 0, 1399, 900}, std::nullopt},
      {"beside already: it stays", {300, 0, 1149, 679}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceBesideGame(tavlo, c.game, screen), c.placed) << c.what;
  // No room on the right: to the left.
  EXPECT_EQ(PlaceBesideGame({1300, 0, 1599, 499}, {400, 10, 1399, 700}, screen),
            (Rect{100, 0, 399, 499}));
  // Low on the screen, it rises as far as it must to stay whole.
  EXPECT_EQ(PlaceBesideGame({0, 900, 299, 1399}, {100, 800, 949, 1199}, screen),
            (Rect{950, 700, 1249, 1199}));
}
