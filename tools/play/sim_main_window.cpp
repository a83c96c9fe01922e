#include "tools/play/sim_main_window.h"

namespace {

// The main window's size, and the AutoPlay button's place and size in it.
constexpr int kWindowWidth = 243, kWindowHeight = 386;
constexpr Rect kAutoPlayButton{14, 253, 112, 284};

}  // namespace

SimMainWindow::SimMainWindow(SimDesktop& desktop, Point topLeft) : desktop_(desktop) {
  window_ = desktop.CreateWindow(
      {"#32770",
       "Tavlo",
       {topLeft.x, topLeft.y, topLeft.x + kWindowWidth, topLeft.y + kWindowHeight}});
  autoPlayButton_ =
      desktop.CreateWindow({"Button",
                            "AutoPlay",
                            {topLeft.x + kAutoPlayButton.left, topLeft.y + kAutoPlayButton.top,
                             topLeft.x + kAutoPlayButton.right, topLeft.y + kAutoPlayButton.bottom},
                            window_});
}

Point SimMainWindow::AutoPlayButtonCentre() const {
  Rect rect;
  desktop_.WindowRect(autoPlayButton_, rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void SimMainWindow::ShowRecord(const TableRecord& record) {
  record_ = record;
  if (onRecord)
    onRecord(record);
}

void SimMainWindow::ShowHints(const HintList& hints) {
  hints_ = hints;
  ++hintsShown_;
  if (onHints)
    onHints(hints);
}

void SimMainWindow::ShowNotice(const std::string& text) {
  notice_ = text;
  if (onNotice)
    onNotice(text);
}
