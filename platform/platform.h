#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "base/window_handle.h"

// Flags of one synthesised mouse event; the values are the ones the Windows input API uses.
enum MouseEventFlag : unsigned {
  kMouseMove = 0x0001,
  kMouseLeftDown = 0x0002,
  kMouseLeftUp = 0x0004,
  kMouseRightDown = 0x0008,
  kMouseRightUp = 0x0010,
  kMouseMiddleDown = 0x0020,
  kMouseMiddleUp = 0x0040,
  kMouseVirtualDesk = 0x4000,
  kMouseAbsolute = 0x8000,
};

// One mouse input record: a move (dx, dy in the normalised absolute space 0..65535) or a button
// press or release where the cursor is.
struct MouseInput {
  unsigned flags = 0;
  int dx = 0;
  int dy = 0;
};

// Virtual keys the system uses.
enum VirtualKey : int {
  kKeyLeftButton = 0x01,
  kKeyRightButton = 0x02,
  kKeyControl = 0x11,
  kKeyZero = 0x30,
};

// The one boundary between the system and the operating system: windows, the screen, input, time
// and the main window's timers. The core sees nothing else of the platform. Screen rectangles
// are outer window rectangles in screen pixels, {left, top, right, bottom} as the platform
// reports them (right and bottom one past the last pixel).
class Platform {
 public:
  virtual ~Platform() = default;

  // Windows. Top-level windows come front to back; descendants in the platform's order.
  virtual std::vector<WindowHandle> TopLevelWindows() const = 0;
  virtual std::vector<WindowHandle> Descendants(WindowHandle parent) const = 0;
  virtual bool IsWindow(WindowHandle window) const = 0;
  virtual bool IsVisible(WindowHandle window) const = 0;
  virtual bool IsMinimised(WindowHandle window) const = 0;
  virtual std::string ClassName(WindowHandle window) const = 0;
  virtual std::string Title(WindowHandle window) const = 0;
  virtual bool WindowRect(WindowHandle window, Rect& screenRect) const = 0;
  virtual WindowHandle Parent(WindowHandle window) const = 0;  // kNoWindow for a top-level one
  virtual WindowHandle DesktopWindow() const = 0;
  virtual WindowHandle WindowAt(Point screenPoint) const = 0;
  virtual WindowHandle ForegroundWindow() const = 0;
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
  // Sets the outer size, keeping position and z-order.
  virtual void ResizeWindow(WindowHandle window, int width, int height) = 0;
  // The DPI the window is drawn at: its monitor's (96 at 100 % scaling), or the system's where
  // the platform knows no better.
  virtual int WindowDpi(WindowHandle window) const = 0;

  // The pixels the user sees in a screen rectangle, inclusive on all sides.
  virtual bool GrabScreen(const Rect& screenRect, RgbImage& image) = 0;

  // Input.
  virtual void SendMouse(const MouseInput& input) = 0;
  virtual void SendKey(int virtualKey, bool release) = 0;
  virtual Point CursorPos() const = 0;
  // Puts the cursor at a screen pixel without any button event.
  virtual void SetCursorPos(Point screenPoint) = 0;
  virtual bool IsKeyDown(int virtualKey) const = 0;  // at this moment, not queued
  virtual bool ButtonsSwapped() const = 0;
  virtual int ScreenWidth() const = 0;  // the primary screen
  virtual int ScreenHeight() const = 0;
  // The rectangle spanning every monitor, in screen pixels.
  virtual Rect VirtualScreen() const = 0;

  // Time and the message loop of the user-interface thread.
  virtual std::uint32_t TickCount() const = 0;
  // The wall clock, in whole seconds since 1970 (only differences of it are shown).
  virtual std::int64_t ClockSeconds() const = 0;
  virtual void Sleep(int ms) = 0;
  virtual void PumpMessages() = 0;

  // Timers of the main window: arming an armed id restarts it. Ticks arrive through the message
  // loop (PumpMessages, or the application's own loop) at the handler, with the timer's id.
  using TimerHandler = std::function<void(int id)>;
  virtual void SetTimerHandler(TimerHandler handler) = 0;
  virtual void SetTimer(int id, int periodMs) = 0;
  virtual void KillTimer(int id) = 0;
};
