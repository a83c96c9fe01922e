#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/geometry.h"
#include "base/rgb_image.h"

// The five short texts painted on the main window: the status line, the AutoPlay time, the
// games, the bug-report field and the games won. Their places follow the client area's size.
class StatusPanes {
 public:
  static constexpr unsigned kPaneCount = 5;
  enum Pane : unsigned { kStatusLine = 0, kElapsed = 1, kGames = 2, kScreen = 3, kWon = 4 };

  // The font every pane is painted with: 10-point Arial at a fixed 96/72 ratio.
  static constexpr const char* kFontFace = "Arial";
  static constexpr int kFontHeight = -13;

  virtual ~StatusPanes() = default;

  // False, with nothing changed, for a pane above 4. With redraw, the pane's rectangle is handed
  // to the invalidate callback so the window repaints it.
  bool SetStatusText(unsigned pane, const std::string& text, bool redraw);
  // Empty for a pane above 4.
  const std::string& Text(unsigned pane) const;

  // Called when the client area changes size; a height of 0 (minimised) keeps the old places.
  void Resize(int clientWidth, int clientHeight);
  Rect PaneRect(unsigned pane) const;
  static Colour PaneColour(unsigned pane);

  std::function<void(const Rect&)> invalidate;

 private:
  std::array<std::string, kPaneCount> texts_;
  int width_ = 0;
  int height_ = 0;
};

// The time since AutoPlay started as "HH:MM:SS", wrapping after 23:59:59.
std::string ElapsedText(std::int64_t seconds);
