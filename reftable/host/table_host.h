#pragma once

#include <cstdint>
#include <optional>

#include "platform/sim/sim_desktop.h"
#include "reftable/gin_game.h"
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

// The reference table in a browser-shaped window pair on the simulated desktop: a top-level
// window with a browser bar and a page child below it that follows the window's size. The user
// plays seat 0 with clicks, as on the site; the opponent plays seat 1 at its own pace. Between
// hands the table shows the hand's result, after a game its end, and it asks its questions over
// the card table on the tall page. The window is drawn anew only when the table changed, was told
// of a change (GameChanged) or the pointer lit or left a button.
class TableHost {
 public:
  struct Options {
    Point screenTopLeft{40, 30};
    PageLayout layout = PageLayout::kTall;
    std::uint32_t feltSeed = 1;
    bool darkRed = false;
    int opponentThinkMs = 900;
    bool inviteFirst = false;  // start on the invitation to play a robot
    int moreTimeAfterMs = 0;   // ask whether the user needs more time; 0: never
  };

  // Where the page sits in the window: below the browser bar, inside a one-pixel frame.
  static constexpr Point kPageOffset = kBrowserPageOffset;

  TableHost(SimDesktop& desktop, GinGame& game, TablePlayer& opponent, const Options& options);
  virtual ~TableHost() = default;
  TableHost(const TableHost&) = delete;
  TableHost& operator=(const TableHost&) = delete;

  WindowHandle Window() const { return window_; }
  WindowHandle Page() const { return page_; }
  // The card table's game origin in window coordinates.
  Point Origin() const;
  // Clicks that landed on nothing the table expected at that moment.
  int StrayClicks() const { return strayClicks_; }
  TableScreen Screen() const { return screen_; }
  std::optional<SiteDialog> Dialog() const { return dialog_; }
  const TableQuestions& Questions() const { return questions_; }
  // The user ticked the plaque: the next game is booked.
  bool PlayAgainBooked() const { return playAgainBooked_; }
  // What the card table shows now.
  CardTableView View() const;
  // The game moved on outside the table (a new hand, say): the opponent's turn is taken up.
  void GameChanged();

  // The site around the game: its lobby, its home page, a dialog over whatever shows, and the
  // way back to the game.
  void ShowLobby(int logoStyle, bool leftThird);
  void ShowSiteHome();
  void ShowDialog(SiteDialog dialog);
  void ReturnToGame();

  // The questions over the card table; they fit on the tall page only, and answer false on the
  // site's page. While the opponent is away, nobody plays seat 1.
  bool OpponentLeaves();
  bool PlayerAsksToJoin();
  bool AskForMoreTime();
  bool OfferPlayAgainTicks();

 private:
  void Paint(RgbImage& surface) const;
  std::uint64_t PaintStamp() const;
  PageLights Lights() const;
  RgbImage RenderPage(const PageLights& lights) const;
  HandResultView ResultView() const;
  GameOverView EndView() const;
  void OnClick(const SimClick& click);
  bool Expected(const SimClick& click, Point onPage);
  bool PressScreenButton(Point onPage);
  bool AnswerQuestion(Point at);
  bool PlayCards(const SimClick& click, Point at);
  bool Apply(const Action& action);
  void OpponentMoves();
  void WatchTheClock();
  bool Ask(bool TableQuestions::*question);
  void FollowWindowSize();

  SimDesktop& desktop_;
  GinGame& game_;
  TablePlayer& opponent_;
  Options options_;
  WindowHandle window_ = kNoWindow;
  WindowHandle page_ = kNoWindow;
  TableScreen screen_ = TableScreen::kCardTable;
  TableScreen gameScreen_ = TableScreen::kCardTable;  // where ReturnToGame goes back to
  std::optional<SiteDialog> dialog_;
  LobbyView lobby_;
  TableQuestions questions_;
  bool playAgainBooked_ = false;
  int strayClicks_ = 0;
  bool knockArmed_ = false;
  std::optional<Point> pressedAt_;  // a button pressed there; a double click's second half
  bool opponentDue_ = false;
  std::uint64_t turnSerial_ = 0;  // grows with every move; the clock asks about one turn only
  std::uint64_t pageSerial_ = 0;  // grows with every change the page may show
};
