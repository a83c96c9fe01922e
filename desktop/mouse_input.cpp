#include "desktop/mouse_input.h"

#include <cmath>
#include <cstdlib>

namespace {

int AdjustForSwap(const Platform& platform, int button) {
  if (button != 2 && platform.ButtonsSwapped())
    return button == 0 ? 1 : 0;
  return button;
}

unsigned PressFlag(int adjustedButton) {
  return adjustedButton == 0   ? kMouseLeftDown
         : adjustedButton == 1 ? kMouseRightDown
                               : kMouseMiddleDown;
}

unsigned ReleaseFlag(int adjustedButton) {
  return adjustedButton == 0 ? kMouseLeftUp : adjustedButton == 1 ? kMouseRightUp : kMouseMiddleUp;
}

void PressAndRelease(Platform& platform, RandomSource& random, int adjustedButton, int holdMs) {
  platform.SendMouse({PressFlag(adjustedButton), 0, 0});
  platform.Sleep(holdMs + random.Rand() % 8);
  platform.SendMouse({ReleaseFlag(adjustedButton), 0, 0});
}

// The user's hand moved the pointer after ours put it in place: the press would land where the
// user's hand is, so it is not made. The absolute move rounds to a pixel either way.
bool UserTookThePointer(const Platform& platform, Point placed) {
  const Point now = platform.CursorPos();
  return std::abs(now.x - placed.x) > 2 || std::abs(now.y - placed.y) > 2;
}

// The game's window moved or changed its size after the pointer was put on its point (the user
// dragged it, or the browser was closed): the press would land on something else.
bool WindowMovedFrom(const Platform& platform, WindowHandle window, const Rect& placed) {
  Rect now;
  return !platform.WindowRect(window, now) || !(now == placed);
}

}  // namespace

void MoveCursorAbs(Platform& platform, int x, int y) {
  const Rect desk = platform.VirtualScreen();
  const int width = desk.right - desk.left, height = desk.bottom - desk.top;
  const auto normalise = [](int offset, int extent) {
    return extent > 1 ? static_cast<int>(65535.0 / (extent - 1) * offset) : 0;
  };
  platform.SendMouse({kMouseMove | kMouseAbsolute | kMouseVirtualDesk,
                      normalise(x - desk.left, width), normalise(y - desk.top, height)});
}

void WindowToScreen(const Platform& platform, WindowHandle window, Point& point) {
  Rect outer;
  if (!platform.WindowRect(window, outer))
    return;
  point.x += outer.left;
  point.y += outer.top;
}

bool ClickInRect(Platform& platform, RandomSource& random, WindowHandle window, const Rect& rect,
                 int button, bool doubleClick, const ClickTiming& timing) {
  if (rect.right <= rect.left || rect.bottom <= rect.top)
    return false;
  const int adjusted = AdjustForSwap(platform, button);
  const int r1 = random.Rand(), r2 = random.Rand();
  Point point{rect.left + r1 % (rect.right - rect.left), rect.top + r2 % (rect.bottom - rect.top)};
  if (!platform.IsWindow(window))
    return false;

  const Point saved = platform.CursorPos();
  Rect placed;
  platform.WindowRect(window, placed);
  WindowToScreen(platform, window, point);
  MoveCursorAbs(platform, point.x, point.y);
  platform.Sleep(timing.settleDelayMs);
  if (UserTookThePointer(platform, point) || WindowMovedFrom(platform, window, placed))
    return false;
  PressAndRelease(platform, random, adjusted, timing.holdMs);
  if (doubleClick) {
    platform.Sleep(10);
    if (UserTookThePointer(platform, point) || WindowMovedFrom(platform, window, placed))
      return false;
    PressAndRelease(platform, random, adjusted, timing.holdMs);
  }
  if (timing.restoreCursor) {
    platform.Sleep(timing.restoreDelayMs);
    MoveCursorAbs(platform, saved.x, saved.y);
  }
  return true;
}

bool IsMouseButtonDown(const Platform& platform, bool secondary) {
  const bool swapped = platform.ButtonsSwapped();
  const int key = secondary != swapped ? kKeyRightButton : kKeyLeftButton;
  return platform.IsKeyDown(key);
}

bool IsPointInWindow(const Platform& platform, WindowHandle window, int x, int y) {
  Rect outer;
  if (!platform.WindowRect(window, outer))
    return false;
  return x >= 0 && x < outer.right - outer.left + 1 && y >= 0 && y < outer.bottom - outer.top + 1;
}

void PumpMessages(Platform& platform) {
  platform.PumpMessages();
}

void WaitPumping(Platform& platform, int ms) {
  // A negative wait taken as an unsigned one would freeze the user interface for weeks.
  if (ms <= 0)
    return;
  const std::uint32_t start = platform.TickCount();
  while (platform.TickCount() - start < static_cast<std::uint32_t>(ms)) {
    platform.PumpMessages();
    platform.Sleep(1);
  }
}

float PointDistance(int x1, int y1, int x2, int y2) {
  // The squares are summed in 32 bits, wrapping rather than overflowing.
  const std::uint32_t dx = static_cast<std::uint32_t>(x2) - static_cast<std::uint32_t>(x1);
  const std::uint32_t dy = static_cast<std::uint32_t>(y2) - static_cast<std::uint32_t>(y1);
  return std::sqrt(static_cast<float>(static_cast<std::int32_t>(dx * dx + dy * dy)));
}
