#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "reftable/gin_game.h"
#include "reftable/host/table_scheduler.h"
#include "reftable/screens/card_table_screen.h"
#include "reftable/screens/game_over_screen.h"
#include "reftable/screens/hand_result_screen.h"
#include "reftable/screens/lobby_screen.h"
#include "reftable/screens/site_dialog_screen.h"
#include "reftable/table_player.h"

// What the table's page shows, besides a dialog of the site laid over it.
enum class TableScreen { kInvitation, kCardTable, kHandResult, kGameOver, kLobby, kSiteHome };

// The buttons under the pointer, which the site draws lit.
struct PageLights {
  bool screenButton = false;
  bool dialogButton = false;
};

// What a watcher of the table is told of: a move made, a hand ended, a game ended (after the hand
// that ended it), a click that landed on nothing.
enum class TableEvent { kMove, kHandOver, kGameOver, kStrayClick };

struct TableOptions {
  PageLayout layout = PageLayout::kTall;
  TableLook look = TableLook::kClassic;
  std::uint32_t feltSeed = 1;
  bool darkRed = false;
  int opponentThinkMs = 900;
  bool inviteFirst = false;  // start on the invitation to play a robot
  int moreTimeAfterMs = 0;   // ask whether the user needs more time; 0: never
};

// A press of a mouse button on the page, in page pixels.
struct PageClick {
  Point at;
  bool doubleClick = false;
  bool primary = true;
};

// The reference table wherever it is shown: the page it draws and the clicks it takes on it.
// The user plays seat 0 with clicks, as on the site; the opponent plays seat 1 at its own pace on
// the scheduler's clock. Between hands the table shows the hand's result, after a game its end,
// and it asks its questions over the card table on the tall page. The stamp changes whenever the
// page may look different, so a host draws anew only then.
class TableModel {
 public:
  TableModel(TableScheduler& scheduler, GinGame& game, TablePlayer& opponent,
             const TableOptions& options);
  TableModel(const TableModel&) = delete;
  TableModel& operator=(const TableModel&) = delete;

  const TableOptions& Options() const { return options_; }
  PageSize Size() const { return PageSizeOf(options_.layout); }
  // Where the pointer is on the page, if it is over it: the site lights the button under it.
  void PointerAt(std::optional<Point> onPage) { pointer_ = onPage; }
  std::uint64_t Stamp() const;
  // Draws the page at its own size.
  void Paint(RgbImage& page) const;
  void Click(const PageClick& click);

  // Clicks that landed on nothing the table expected at that moment.
  int StrayClicks() const { return strayClicks_; }
  // The last click that landed on nothing, as the page took it.
  const PageClick& LastStrayClick() const { return lastStray_; }
  int GamesFinished() const { return gamesFinished_; }
  int GamesWon() const { return gamesWon_; }
  int HandsFinished() const { return handsFinished_; }
  // Grows with every move of either seat (and when the table comes back to its game), so a
  // watcher sees play go on within a hand.
  std::uint64_t Moves() const { return turnSerial_; }
  // Told of each move, hand and game, after the counts above took it in.
  void SetEventHandler(std::function<void(TableEvent)> handler) { onEvent_ = std::move(handler); }

  TableScreen Screen() const { return screen_; }
  std::optional<SiteDialog> Dialog() const { return dialog_; }
  const TableQuestions& Questions() const { return questions_; }
  bool PlayAgainBooked() const { return playAgainBooked_; }
  CardTableView View() const;
  void GameChanged();

  void ShowLobby(int logoStyle, bool leftThird);
  void ShowSiteHome();
  void ShowDialog(SiteDialog dialog);
  void ReturnToGame();

  bool OpponentLeaves();
  bool PlayerAsksToJoin();
  bool AskForMoreTime();
  bool OfferPlayAgainTicks();

 private:
  PageLights Lights() const;
  HandResultView ResultView() const;
  GameOverView EndView() const;
  bool Expected(const PageClick& click);
  bool PressScreenButton(Point onPage);
  bool AnswerQuestion(Point at);
  bool PlayCards(const PageClick& click, Point at);
  bool Apply(const Action& action);
  void HandOver();
  void OpponentMoves();
  void WatchTheClock();
  bool Ask(bool TableQuestions::*question);

  TableScheduler& scheduler_;
  GinGame& game_;
  TablePlayer& opponent_;
  TableOptions options_;
  std::optional<Point> pointer_;
  TableScreen screen_ = TableScreen::kCardTable;
  TableScreen gameScreen_ = TableScreen::kCardTable;  // where ReturnToGame goes back to
  std::optional<SiteDialog> dialog_;
  LobbyView lobby_;
  TableQuestions questions_;
  bool playAgainBooked_ = false;
  int strayClicks_ = 0;
  PageClick lastStray_;
  int gamesFinished_ = 0;
  int gamesWon_ = 0;
  int handsFinished_ = 0;
  std::function<void(TableEvent)> onEvent_;
  bool knockArmed_ = false;
  std::optional<Point> pressedAt_;  // a button pressed there; a double click's second half
  bool opponentDue_ = false;
  std::uint64_t turnSerial_ = 0;  // grows with every move; the clock asks about one turn only
  std::uint64_t pageSerial_ = 0;  // grows with every change the page may show
};

// One line of JSON with the counts of a table's play so far: games, wins, hands, strayClicks.
std::string TallyLine(const TableModel& model);
// The line a table's log keeps for an event: the event's name, the counts of TallyLine, the moves
// and the screen shown; for a hand how it ended, for a stray click where on the page it landed.
std::string EventLine(const TableModel& model, const GinGame& game, TableEvent event);
// The screen's name as the log says it: "invitation", "card-table", "hand-result", ...
const char* ScreenName(TableScreen screen);
