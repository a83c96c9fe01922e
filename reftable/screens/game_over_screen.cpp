#include "reftable/screens/game_over_screen.h"

#include "draw/pixel_font.h"
#include "reftable/artwork/control_art.h"
#include "reftable/artwork/emblem_art.h"
#include "reftable/artwork/table_art.h"
#include "reftable/screens/card_table_layout.h"

namespace {

// The board, relative to the origin: the bottom-left corner piece is centred on the origin.
constexpr Rect kBoard{-12, -306, 446, 12};
constexpr Colour kChalk = MakeColour(236, 240, 232);

}  // namespace

Point GameOverOrigin(PageLayout layout) {
  return layout == PageLayout::kSite ? Point{150, 440} : Point{150, 640};
}

RgbImage RenderGameOver(const GameOverView& view) {
  const Point origin = GameOverOrigin(view.layout);
  const Rect board = Offset(kBoard, origin);
  RgbImage page = TablePage(view.layout, board, view.feltSeed, view.look);
  DrawCornerPiece(page, {board.left + 12, board.top + 12}, 0);
  DrawCornerPiece(page, {board.right - 12, board.top + 12}, 1);
  DrawCornerPiece(page, {board.right - 12, board.bottom - 12}, 2);
  DrawCornerPiece(page, {board.left + 12, board.bottom - 12}, 3);

  DrawLabel(page, origin.x + 30, origin.y - 270, "GAME OVER", MakeColour(222, 186, 96));
  DrawLabel(page, origin.x + 30, origin.y - 230, view.userWon ? "YOU WON" : "YOU LOST", kChalk);
  DrawScores(page, {origin.x + 30, origin.y - 180}, view.userScore, view.opponentScore, kChalk);
  if (view.userWon)
    DrawMedal(page, {origin.x + 361, origin.y - 106}, 12, kWonMedal);
  else
    DrawMedal(page, {origin.x + 359, origin.y - 74}, 11, kLostMedal);
  DrawFlatButton(page, Offset(kGameOverPlayAgain, origin), "PLAY AGAIN",
                 PeachOrMint(view.look, view.buttonLit));
  return page;
}
