#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// Finds the browser window that shows the game among the desktop's top-level windows, and
// remembers it once the game has been located in it.
class WindowFinder {
 public:
  explicit WindowFinder(const Platform& platform) : platform_(platform) {}
  virtual ~WindowFinder() = default;

  // The game window, or kNoWindow. originX and originY are the game origin from the last game
  // area search, (0, 0) when none is known: with an origin, the window must really show it.
  WindowHandle FindGameWindow(int originX, int originY);

  // Visible, not minimised, titled, larger than 450 × 400, and of no class we know is not a
  // browser; front to back.
  std::vector<WindowHandle> ListCandidateWindows() const;
  // The first descendant whose class name (or title) contains text, ignoring case.
  WindowHandle FindDescendantByClass(WindowHandle parent, const std::string& text) const;
  WindowHandle FindDescendantByTitle(WindowHandle parent, const std::string& text) const;

  WindowHandle RememberedWindow() const { return remembered_; }
  // The window the game was confirmed in, while the user keeps it minimised (it is no longer the
  // remembered one then, but play waits for it); kNoWindow otherwise.
  WindowHandle MinimisedGameWindow() const;

 private:
  bool IsBrowser(WindowHandle window) const;
  bool ShowsPoint(WindowHandle window, int originX, int originY) const;

  const Platform& platform_;
  WindowHandle remembered_ = kNoWindow;
  WindowHandle minimised_ = kNoWindow;
};
