#pragma once

#include <cstdint>

#include "reftable/artwork/table_look.h"
#include "reftable/screens/page_frame.h"

// The end of a game: a board with wooden corner pieces, the final scores, a medal (lavender
// for the user's win, mint for a loss) and PLAY AGAIN. The origin is the bottom-left corner
// piece.
struct GameOverView {
  PageLayout layout = PageLayout::kSite;
  TableLook look = TableLook::kClassic;
  bool userWon = true;
  int userScore = 0;
  int opponentScore = 0;
  bool buttonLit = false;  // the pointer is over PLAY AGAIN
  std::uint32_t feltSeed = 1;
};

Point GameOverOrigin(PageLayout layout);
// PLAY AGAIN, relative to the origin.
inline constexpr Rect kGameOverPlayAgain{57, -47, 208, -16};
inline constexpr Colour kWonMedal = MakeColour(199, 204, 255);
inline constexpr Colour kLostMedal = MakeColour(153, 247, 225);

RgbImage RenderGameOver(const GameOverView& view);
