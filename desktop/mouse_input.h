#pragma once

#include "engine/random_source.h"
#include "platform/platform.h"

// Clicks on the game as a user would, and the helpers through which automatic actions yield to
// the user. Points and rectangles are in window coordinates: relative to the top-left corner of
// the window's outer rectangle.

// Button codes: 0 the user's primary button, 1 the secondary one, 2 the middle one.
inline constexpr int kPrimaryButton = 0;

// Moves the cursor to a screen pixel. The position is mapped over the whole virtual desktop,
// so a game on a second monitor is clicked where it is; on a single screen the mapping is the
// primary screen's.
void MoveCursorAbs(Platform& platform, int x, int y);
void WindowToScreen(const Platform& platform, WindowHandle window, Point& point);

struct ClickTiming {
  bool restoreCursor = true;
  int restoreDelayMs = 0;  // before the cursor goes back
  int settleDelayMs = 0;   // between arriving and the first press
  int holdMs = 0;          // a button stays down this long, plus 0 to 7 ms
};

// Clicks once or twice at one random point of the half-open rectangle. False, with nothing
// sent, when the window is gone or the rectangle is empty; the random draws for the point are
// made before the window check. False too when the user's hand moves the pointer away before a
// press: no button goes down then, and the pointer stays with the user.
bool ClickInRect(Platform& platform, RandomSource& random, WindowHandle window, const Rect& rect,
                 int button, bool doubleClick, const ClickTiming& timing);
inline bool ClickInRectOnce(Platform& platform, RandomSource& random, WindowHandle window,
                            const Rect& rect, int button, const ClickTiming& timing) {
  return ClickInRect(platform, random, window, rect, button, false, timing);
}
inline bool DoubleClickInRect(Platform& platform, RandomSource& random, WindowHandle window,
                              const Rect& rect, int button, const ClickTiming& timing) {
  return ClickInRect(platform, random, window, rect, button, true, timing);
}

// Whether the user holds the primary (or secondary) button at this moment.
bool IsMouseButtonDown(const Platform& platform, bool secondary = false);
// 0 <= x <= width and 0 <= y <= height of the window's outer rectangle.
bool IsPointInWindow(const Platform& platform, WindowHandle window, int x, int y);

void PumpMessages(Platform& platform);
// Waits while the user interface keeps running: timers and buttons of the main window are
// handled during the wait.
void WaitPumping(Platform& platform, int ms);

float PointDistance(int x1, int y1, int x2, int y2);
