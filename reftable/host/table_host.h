#pragma once

#include <cstdint>
#include <optional>

#include "platform/sim/sim_desktop.h"
#include "reftable/host/table_model.h"
#include "reftable/screens/page_frame.h"

// The reference table (TableModel) in a browser-shaped window pair on the simulated desktop: a
// top-level window with a browser bar and a page child below it that follows the window's size.
// The opponent's clock runs in the desktop's virtual time. The window is drawn anew only when the
// table changed, was told of a change (GameChanged), the pointer lit or left a button, or the
// window came onto a monitor of another DPI. It draws at its monitor's scale as a browser shows a
// canvas that ignores the device pixel ratio: the 100 % page enlarged, every click and the pointer
// taken back to the page pixel under them.
class TableHost {
 public:
  struct Options {
    Point screenTopLeft{40, 30};
    PageLayout layout = PageLayout::kTall;
    TableLook look = TableLook::kClassic;
    std::uint32_t feltSeed = 1;
    bool darkRed = false;
    int opponentThinkMs = 900;
    bool inviteFirst = false;  // start on the invitation to play a robot
    int moreTimeAfterMs = 0;   // ask whether the user needs more time; 0: never
  };

  // Where the page sits in the window at 100 %: below the browser bar, inside a one-pixel frame.
  static constexpr Point kPageOffset = kBrowserPageOffset;

  TableHost(SimDesktop& desktop, GinGame& game, TablePlayer& opponent, const Options& options);
  virtual ~TableHost() = default;
  TableHost(const TableHost&) = delete;
  TableHost& operator=(const TableHost&) = delete;

  WindowHandle Window() const { return window_; }
  WindowHandle Page() const { return page_; }
  // The card table's game origin in window coordinates, at the window's scale.
  Point Origin() const;
  // The scale the window draws at now: its monitor's DPI.
  GameScale Scale() const { return {desktop_.WindowDpi(window_)}; }
  // Clicks that landed on nothing the table expected at that moment.
  int StrayClicks() const { return model_.StrayClicks(); }
  TableScreen Screen() const { return model_.Screen(); }
  std::optional<SiteDialog> Dialog() const { return model_.Dialog(); }
  const TableQuestions& Questions() const { return model_.Questions(); }
  // The user ticked the plaque: the next game is booked.
  bool PlayAgainBooked() const { return model_.PlayAgainBooked(); }
  // What the card table shows now.
  CardTableView View() const { return model_.View(); }
  // The game moved on outside the table (a new hand, say): the opponent's turn is taken up.
  void GameChanged() { model_.GameChanged(); }

  // The site around the game: its lobby, its home page, a dialog over whatever shows, and the
  // way back to the game.
  void ShowLobby(int logoStyle, bool leftThird) { model_.ShowLobby(logoStyle, leftThird); }
  void ShowSiteHome() { model_.ShowSiteHome(); }
  void ShowDialog(SiteDialog dialog) { model_.ShowDialog(dialog); }
  void ReturnToGame() { model_.ReturnToGame(); }

  // The questions over the card table; they fit on the tall page only, and answer false on the
  // site's page. While the opponent is away, nobody plays seat 1.
  bool OpponentLeaves() { return model_.OpponentLeaves(); }
  bool PlayerAsksToJoin() { return model_.PlayerAsksToJoin(); }
  bool AskForMoreTime() { return model_.AskForMoreTime(); }
  bool OfferPlayAgainTicks() { return model_.OfferPlayAgainTicks(); }

 private:
  class DesktopClock final : public TableScheduler {
   public:
    explicit DesktopClock(SimDesktop& desktop) : desktop_(desktop) {}
    std::uint32_t NowTick() const override { return desktop_.TickCount(); }
    void RunAt(std::uint32_t tick, std::function<void()> task) override {
      desktop_.PostAt(tick, std::move(task));
    }

   private:
    SimDesktop& desktop_;
  };

  static TableOptions ModelOptions(const Options& options);
  Point PagePoint(Point inWindow) const;
  void ShowPointer();
  void Paint(RgbImage& surface);
  void OnClick(const SimClick& click);
  void FollowWindowSize();
  void FollowDpi(int oldDpi, int newDpi);

  SimDesktop& desktop_;
  Options options_;
  DesktopClock clock_;
  TableModel model_;
  WindowHandle window_ = kNoWindow;
  WindowHandle page_ = kNoWindow;
  bool followingDpi_ = false;
};
