#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/sim_click.h"
#include "platform/sim/sim_compositor.h"
#include "platform/sim/sim_input_log.h"
#include "platform/sim/sim_message_loop.h"
#include "platform/sim/sim_mouse.h"
#include "platform/sim/sim_screen_layout.h"
#include "platform/sim/sim_window_tree.h"

// <windows.h> would rename the member CreateWindow; the simulated desktop lives with the
// portable core, which never includes it.
#ifdef CreateWindow
#error "sim_desktop.h cannot share a translation unit with <windows.h>"
#endif

struct SimDesktopConfig {
  SimScreenLayout screens;
  std::uint32_t startTick = 1'000'000;
  // The wall clock when virtual time starts: 2026-01-01 00:00:00.
  std::int64_t startClockSeconds = 1'767'225'600;
  Colour desktopColour = MakeColour(0, 84, 147);
  bool buttonsSwapped = false;
};

// A deterministic desktop in the test's own thread: windows with pixel surfaces, z-order and
// foreground, one cursor and its buttons, the user's own hand, and virtual time with the main
// window's timers. Nothing here waits for real time.
class SimDesktop final : public Platform {
 public:
  explicit SimDesktop(const SimDesktopConfig& config = {});
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  // Platform.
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

  // Windows, as other programs make and change them.
  WindowHandle CreateWindow(const SimWindowParams& params);
  bool DestroyWindow(WindowHandle window);
  bool MoveWindow(WindowHandle window, const Rect& screenRect);
  bool SetVisible(WindowHandle window, bool visible);
  bool SetMinimised(WindowHandle window, bool minimised);
  bool BringToFront(WindowHandle window);  // z-order only; the foreground stays
  bool SetTitle(WindowHandle window, const std::string& title);
  bool SetClass(WindowHandle window, const std::string& className);
  // For top-level windows: the painter draws the window when a grab shows part of it (with a
  // stamp, only when the stamp or the window's size changed since it last drew; without one,
  // on every such grab), and the handler receives the clicks made on it.
  bool SetPainter(WindowHandle window, SimPainter painter, SimPaintStamp stamp = {});
  bool SetClickHandler(WindowHandle window, SimClickHandler handler);
  // Any window hears of its new size, whoever changed it.
  bool SetResizeHandler(WindowHandle window, SimResizeHandler handler);
  // A top-level window hears that a move or a resize took it onto a monitor of another DPI, as
  // a per-monitor DPI aware window hears it from the system; after its resize handler.
  bool SetDpiHandler(WindowHandle window, SimDpiHandler handler);

  // Input as the program sent it, the user's own actions, and the clicks windows received.
  void SetButtonsSwapped(bool swapped);
  const std::vector<SimInputEvent>& InputLog() const { return inputLog_; }
  const std::vector<SimUserEvent>& UserLog() const { return userLog_; }
  const std::vector<SimClickRecord>& ClickLog() const { return mouse_.Clicks(); }
  void ClearLogs();

  // The user's own mouse, now or when the clock passes `atTick` (a tick already passed means at
  // the next step of time).
  void UserPress(Point screenPoint, SimButton button = SimButton::kPrimary);
  void UserMove(Point screenPoint);
  void UserRelease(SimButton button = SimButton::kPrimary);
  void ScheduleUser(std::uint32_t atTick, const SimUserAction& action);
  // What another program does at that moment, whatever the program's own thread is doing (even
  // sleeping): a browser moving its window, say.
  void ScheduleElsewhere(std::uint32_t atTick, std::function<void()> action);

  // A message for the program's thread, such as a press of one of its buttons: it runs at the
  // first PumpMessages once posted, or once the clock has reached `atTick`.
  void Post(std::function<void()> message);
  void PostAt(std::uint32_t atTick, std::function<void()> message);

  // Drives the program's message loop through virtual time, delivering timer ticks, messages
  // and user actions in the order they fall due.
  void RunFor(int ms);
  void RunUntil(std::uint32_t tick);
  int TimerPeriod(int id) const { return loop_.TimerPeriod(id); }  // 0 when not armed

 private:
  void DoUser(const SimUserAction& action);
  void NotifyResized(WindowHandle window, const Rect& before);

  SimDesktopConfig config_;
  SimWindowTree windows_;
  SimCompositor compositor_;
  SimMouse mouse_;
  SimMessageLoop loop_;
  std::set<int> keysDown_;
  std::vector<SimInputEvent> inputLog_;
  std::vector<SimUserEvent> userLog_;
};
