#pragma once

#include <cstdint>

#include "platform/sim/sim_desktop.h"
#include "reftable/gin_game.h"
#include "reftable/screens/card_table_screen.h"
#include "reftable/table_player.h"

// The reference table in a browser-shaped window pair on the simulated desktop: a top-level
// window with a browser bar and a page child below it that follows the window's size. The user
// plays seat 0 with clicks, as on the site; the opponent plays seat 1 at its own pace.
class TableHost {
 public:
  struct Options {
    Point screenTopLeft{40, 30};
    PageLayout layout = PageLayout::kTall;
    std::uint32_t feltSeed = 1;
    bool darkRed = false;
    int opponentThinkMs = 900;
  };

  // Where the page sits in the window: below the browser bar, inside a one-pixel frame.
  static constexpr Point kPageOffset{1, 80};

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
  // What the page shows now.
  CardTableView View() const;
  // The game moved on outside the table (a new hand, say): the opponent's turn is taken up.
  void GameChanged();

 private:
  void Paint(RgbImage& surface) const;
  void OnClick(const SimClick& click);
  bool Expected(const SimClick& click, Point at);
  bool Apply(const Action& action);
  void OpponentMoves();
  void FollowWindowSize();

  SimDesktop& desktop_;
  GinGame& game_;
  TablePlayer& opponent_;
  Options options_;
  WindowHandle window_ = kNoWindow;
  WindowHandle page_ = kNoWindow;
  int strayClicks_ = 0;
  bool knockArmed_ = false;
  bool opponentDue_ = false;
};
