#pragma once

// Points and rectangles in game-window coordinates (from the window's outer top-left corner).
struct Point {
  int x = -1;
  int y = -1;
  friend bool operator==(const Point&, const Point&) = default;
};

// {left, top, right, bottom}: inclusive when pixels are read, half-open when a click point is
// chosen.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The centre used for card points and target points; integer division truncates toward zero.
inline Point CentreOf(const Rect& r) {
  return {r.left + (r.right - r.left + 1) / 2, r.top + (r.bottom - r.top + 1) / 2};
}
