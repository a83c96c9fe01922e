#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "draw/paint.h"
#include "platform/sim/sim_desktop.h"

// A browser window on the simulated desktop whose page area shows a picture of the site's
// page: a top-level "Chrome_WidgetWin_1" window with a title and, below its tab strip and
// address bar, the "Chrome_RenderWidgetHostHWND" page child, as the program finds the game.
class PageBrowser {
 public:
  static constexpr int kBarHeight = 80;
  static constexpr int kBorder = 8;

  PageBrowser(SimDesktop& desktop, Point topLeft, const RgbImage& page) : page_(page) {
    const int width = page.width + 2 * kBorder, height = kBarHeight + page.height + kBorder;
    window = desktop.CreateWindow({"Chrome_WidgetWin_1",
                                   "Gin Rummy - Ruru Games - Browser",
                                   {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height}});
    const Point at{topLeft.x + kBorder, topLeft.y + kBarHeight};
    this->page = desktop.CreateWindow({"Chrome_RenderWidgetHostHWND",
                                       "",
                                       {at.x, at.y, at.x + page.width, at.y + page.height},
                                       window});
    // The browser draws the page once for each picture of it, as a real one repaints only
    // what changed; grabs in between show what it drew.
    desktop.SetPainter(
        window, [this](RgbImage& surface) { Paint(surface); }, [this] { return shown_; });
    desktop.SetForegroundWindow(window);
  }

  // The next picture of the page; it must keep the page's size.
  void Show(RgbImage page) {
    page_ = std::move(page);
    ++shown_;
  }
  // Where a page pixel lies in window coordinates.
  static Point InWindow(Point pagePixel) {
    return {pagePixel.x + kBorder, pagePixel.y + kBarHeight};
  }

  WindowHandle window = kNoWindow;
  WindowHandle page = kNoWindow;

 private:
  void Paint(RgbImage& surface) const {
    FillRect(surface, {0, 0, surface.width - 1, surface.height - 1}, MakeColour(222, 225, 230));
    FillRect(surface, {0, 0, surface.width - 1, 35}, MakeColour(200, 204, 212));
    FillRect(surface, {12, 8, 240, 35}, MakeColour(242, 244, 246));
    FillRect(surface, {90, 46, surface.width - 120, 70}, MakeColour(255, 255, 255));
    for (int y = 0; y < page_.height; ++y)
      for (int x = 0; x < page_.width; ++x)
        Put(surface, x + kBorder, y + kBarHeight, page_.At(x, y));
  }

  RgbImage page_;
  std::uint64_t shown_ = 0;
};
