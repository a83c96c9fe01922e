#include "app/game_statistics.h"

#include <string>

#include "desktop/game_screen.h"

void GameStatistics::UpdateStatistics(const TableRecord& record, const GameScreen& screen) {
  if (!IsSet(record, kPlayAgainButton)) {
    // Counting is armed again only by the game seen in front without its end-of-game screen.
    if (screen.IsGameInForeground() && screen.Locator().OriginKind() != 10)
      gameOpen_ = true;
    return;
  }
  if (!gameOpen_)
    return;
  gameOpen_ = false;
  if (IsSet(record, kWon))
    ++won_;
  // A game found by the stripe in the left third of the window is not counted as a game.
  if (!screen.Locator().LeftThird())
    ++games_;
  panes_.SetStatusText(StatusPanes::kGames, "Games: " + std::to_string(games_), true);
  panes_.SetStatusText(StatusPanes::kWon, "Won: " + std::to_string(won_), true);
}
