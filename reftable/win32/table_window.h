#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/game_scale.h"
#include "reftable/host/table_model.h"

// The reference table in a real window shaped like a browser's: a top-level
// "Chrome_WidgetWin_1" window that draws a tab strip and an address bar, and below them the
// "Chrome_RenderWidgetHostHWND" page child that shows the model's page and takes the mouse. The
// opponent's clock runs on the top-level window's timer. It clicks nothing itself. It draws at
// its window's DPI as a browser shows a game canvas that ignores the device pixel ratio: the
// 100 % page enlarged, the mouse taken back to the page pixel under it; moved to a monitor of
// another DPI, it takes the size the system proposes and draws at the new scale.
// The registered window message that has the table play one move of the user's seat by hand.
inline constexpr char kPlayOneMoveByHandMessage[] = "RuruTable.PlayOneMoveByHand";

class TableWindow {
 public:
  static constexpr const char* kTitle = "Gin Rummy - Ruru Games - Browser";

  // topLeft: where the window's outer corner goes on the screen.
  TableWindow(GinGame& game, TablePlayer& opponent, const TableOptions& options, POINT topLeft);
  ~TableWindow();
  TableWindow(const TableWindow&) = delete;
  TableWindow& operator=(const TableWindow&) = delete;

  HWND Window() const { return window_; }
  HWND Page() const { return page_; }
  TableModel& Model() { return model_; }
  // The scale the window draws at: its DPI over 96.
  GameScale Scale() const { return scale_; }
  // The user closed the window.
  std::function<void()> onClosed;
  // Shows what changed; the page is drawn anew only when the model's stamp moved on. The window
  // calls it after its own events; a change made from outside calls it too.
  void Refresh();

 private:
  // Tasks by due tick, the same tick in the order asked; one timer is armed for the earliest.
  class TimerClock final : public TableScheduler {
   public:
    explicit TimerClock(TableWindow& owner) : owner_(owner) {}
    std::uint32_t NowTick() const override;
    void RunAt(std::uint32_t tick, std::function<void()> task) override;
    void RunDue();
    // Sets the window's timer for the earliest task, once there is a window.
    void Arm();

   private:
    TableWindow& owner_;
    std::multimap<std::uint32_t, std::function<void()>> due_;
  };

  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnFrame(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPage(UINT message, WPARAM wParam, LPARAM lParam);
  void LayOutPage();
  void FollowDpi(int dpi, const RECT& proposed);
  Point PagePoint(LPARAM at) const;
  void PaintFrame();
  void PaintPage();
  void Click(LPARAM at, bool doubleClick, bool primary);
  void PointerAt(LPARAM at);

  TimerClock clock_;
  TableModel model_;
  HWND window_ = nullptr;
  HWND page_ = nullptr;
  GameScale scale_;
  bool tracking_ = false;  // WM_MOUSELEAVE is asked for
  std::uint64_t shownStamp_ = ~std::uint64_t{0};
  std::string shownScreen_;
  std::vector<std::uint32_t> bits_;  // the page as last drawn, 32-bit BGR rows top down
  int bitsWidth_ = 0;
  int bitsHeight_ = 0;
};
