#include "app/status_panes.h"

#include <cstdio>

bool StatusPanes::SetStatusText(unsigned pane, const std::string& text, bool redraw) {
  if (pane >= kPaneCount)
    return false;
  texts_[pane] = text;
  if (redraw && invalidate)
    invalidate(PaneRect(pane));
  return true;
}

const std::string& StatusPanes::Text(unsigned pane) const {
  static const std::string kNoText;
  return pane < kPaneCount ? texts_[pane] : kNoText;
}

void StatusPanes::Resize(int clientWidth, int clientHeight) {
  if (clientHeight <= 0)
    return;
  width_ = clientWidth;
  height_ = clientHeight;
}

Rect StatusPanes::PaneRect(unsigned pane) const {
  const int w = width_, h = height_;
  switch (pane) {
    case kStatusLine:
      return {9, h - 21, w - 75, h - 2};
    case kElapsed:
      return {w - 59, h - 21, w, h - 2};
    case kGames:
      return {w - 218, h - 134, w - 116, h - 121};
    case kScreen:
      return {w - 115, h - 134, w - 5, h - 121};
    default:
      return {w - 218, h - 118, w - 5, h - 103};
  }
}

Colour StatusPanes::PaneColour(unsigned pane) {
  return pane <= kElapsed ? MakeColour(0, 0, 0) : MakeColour(255, 255, 255);
}

std::string ElapsedText(std::int64_t seconds) {
  const std::int64_t ofDay = ((seconds % 86400) + 86400) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(ofDay / 3600),
                static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
  return text;
}
