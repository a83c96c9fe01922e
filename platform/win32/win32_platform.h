#pragma once

#include <windows.h>

#include "platform/platform.h"
#include "platform/win32/screen_grabber.h"

// The platform over the real Windows API: windows, the screen's pixels, synthesised input, time,
// and the timers of one window of the program's own. It decides nothing; every answer is the
// system's own. A program whose main window owns the timers passes that window, and its window
// procedure hands WM_TIMER to OnTimerMessage; without one, a hidden message-only window is made.
class Win32Platform final : public Platform {
 public:
  explicit Win32Platform(HWND timerWindow = nullptr);
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  std::vector<WindowHandle> TopLevelWindows() const override;
  std::vector<WindowHandle> Descendants(WindowHandle parent) const override;
  bool IsWindow(WindowHandle window) const override;
  bool IsVisible(WindowHandle window) const override;
  bool IsMinimised(WindowHandle window) const override;
  std::string ClassName(WindowHandle window) const override;
  std::string Title(WindowHandle window) const override;
  bool WindowRect(WindowHandle window, Rect& screenRect) const override;
  WindowHandle Parent(WindowHandle window) const override;
  WindowHandle DesktopWindow() const override;
  WindowHandle WindowAt(Point screenPoint) const override;
  WindowHandle ForegroundWindow() const override;
  bool SetForegroundWindow(WindowHandle window) override;
  void ResizeWindow(WindowHandle window, int width, int height) override;
  int WindowDpi(WindowHandle window) const override;

  bool GrabScreen(const Rect& screenRect, RgbImage& image) override;

  void SendMouse(const MouseInput& input) override;
  void SendKey(int virtualKey, bool release) override;
  Point CursorPos() const override;
  void SetCursorPos(Point screenPoint) override;
  bool IsKeyDown(int virtualKey) const override;
  bool ButtonsSwapped() const override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  Rect VirtualScreen() const override;

  std::uint32_t TickCount() const override;
  std::int64_t ClockSeconds() const override;
  void Sleep(int ms) override;
  void PumpMessages() override;

  void SetTimerHandler(TimerHandler handler) override;
  void SetTimer(int id, int periodMs) override;
  void KillTimer(int id) override;

  // A WM_TIMER of the timer window.
  void OnTimerMessage(int id);
  HWND TimerWindow() const { return timerWindow_; }

 private:
  static LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND timerWindow_ = nullptr;
  bool ownsTimerWindow_ = false;
  ScreenGrabber grabber_;
  TimerHandler timerHandler_;
};

// Handles of the platform interface and of the system are the same numbers.
inline HWND ToHwnd(WindowHandle window) {
  return reinterpret_cast<HWND>(window);
}
inline WindowHandle FromHwnd(HWND window) {
  return reinterpret_cast<WindowHandle>(window);
}
