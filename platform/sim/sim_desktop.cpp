#include "platform/sim/sim_desktop.h"

#include <utility>

namespace {

constexpr int kKeyMiddleButton = 0x04;

// The order in which the system acts on the button flags of one event.
struct ButtonFlag {
  unsigned flag;
  PhysicalButton button;
  bool press;
};
constexpr ButtonFlag kButtonFlags[] = {
    {kMouseLeftDown, PhysicalButton::kLeft, true},
    {kMouseLeftUp, PhysicalButton::kLeft, false},
    {kMouseRightDown, PhysicalButton::kRight, true},
    {kMouseRightUp, PhysicalButton::kRight, false},
    {kMouseMiddleDown, PhysicalButton::kMiddle, true},
    {kMouseMiddleUp, PhysicalButton::kMiddle, false},
};

}  // namespace

SimDesktop::SimDesktop(const SimDesktopConfig& config)
    : config_(config),
      windows_(Rect{0, 0, config.screens.primaryWidth, config.screens.primaryHeight}),
      mouse_(windows_, config_.screens),
      loop_(config.startTick) {
  mouse_.SetSwapped(config.buttonsSwapped);
}

// Windows.

std::vector<WindowHandle> SimDesktop::TopLevelWindows() const {
  return windows_.TopLevels();
}

std::vector<WindowHandle> SimDesktop::Descendants(WindowHandle parent) const {
  return windows_.Descendants(parent);
}

bool SimDesktop::IsWindow(WindowHandle window) const {
  return windows_.Exists(window);
}

bool SimDesktop::IsVisible(WindowHandle window) const {
  return windows_.IsVisible(window);
}

bool SimDesktop::IsMinimised(WindowHandle window) const {
  return windows_.IsMinimised(window);
}

std::string SimDesktop::ClassName(WindowHandle window) const {
  return windows_.ClassName(window);
}

std::string SimDesktop::Title(WindowHandle window) const {
  return windows_.Title(window);
}

bool SimDesktop::WindowRect(WindowHandle window, Rect& screenRect) const {
  return windows_.ScreenRect(window, screenRect);
}

WindowHandle SimDesktop::Parent(WindowHandle window) const {
  return windows_.Parent(window);
}

WindowHandle SimDesktop::DesktopWindow() const {
  return windows_.Desktop();
}

WindowHandle SimDesktop::WindowAt(Point screenPoint) const {
  return windows_.WindowAt(screenPoint);
}

WindowHandle SimDesktop::ForegroundWindow() const {
  return windows_.Foreground();
}

bool SimDesktop::SetForegroundWindow(WindowHandle window) {
  return windows_.SetForeground(window);
}

void SimDesktop::ResizeWindow(WindowHandle window, int width, int height) {
  Rect before;
  if (windows_.ScreenRect(window, before) && windows_.Resize(window, width, height))
    NotifyResized(window, before);
}

int SimDesktop::WindowDpi(WindowHandle window) const {
  Rect r;
  return windows_.ScreenRect(window, r) ? config_.screens.DpiAt(r) : config_.screens.primaryDpi;
}

WindowHandle SimDesktop::CreateWindow(const SimWindowParams& params) {
  return windows_.Create(params);
}

bool SimDesktop::DestroyWindow(WindowHandle window) {
  return windows_.Destroy(window);
}

bool SimDesktop::MoveWindow(WindowHandle window, const Rect& screenRect) {
  Rect before;
  if (!windows_.ScreenRect(window, before) || !windows_.Move(window, screenRect))
    return false;
  NotifyResized(window, before);
  return true;
}

void SimDesktop::NotifyResized(WindowHandle window, const Rect& before) {
  Rect after;
  if (!windows_.ScreenRect(window, after))
    return;
  if (after.right - after.left != before.right - before.left ||
      after.bottom - after.top != before.bottom - before.top)
    if (const SimResizeHandler handler = windows_.ResizeHandler(window))
      handler();
  const int oldDpi = config_.screens.DpiAt(before);
  const int newDpi = config_.screens.DpiAt(after);
  if (oldDpi != newDpi && windows_.Exists(window))
    if (const SimDpiHandler handler = windows_.DpiHandler(window))
      handler(oldDpi, newDpi);
}

bool SimDesktop::SetVisible(WindowHandle window, bool visible) {
  return windows_.SetVisible(window, visible);
}

bool SimDesktop::SetMinimised(WindowHandle window, bool minimised) {
  return windows_.SetMinimised(window, minimised);
}

bool SimDesktop::BringToFront(WindowHandle window) {
  return windows_.BringToFront(window);
}

bool SimDesktop::SetTitle(WindowHandle window, const std::string& title) {
  return windows_.SetTitle(window, title);
}

bool SimDesktop::SetClass(WindowHandle window, const std::string& className) {
  return windows_.SetClass(window, className);
}

bool SimDesktop::SetPainter(WindowHandle window, SimPainter painter, SimPaintStamp stamp) {
  return windows_.SetPainter(window, std::move(painter), std::move(stamp));
}

bool SimDesktop::SetResizeHandler(WindowHandle window, SimResizeHandler handler) {
  return windows_.SetResizeHandler(window, std::move(handler));
}

bool SimDesktop::SetDpiHandler(WindowHandle window, SimDpiHandler handler) {
  return windows_.SetDpiHandler(window, std::move(handler));
}

bool SimDesktop::SetClickHandler(WindowHandle window, SimClickHandler handler) {
  return windows_.SetClickHandler(window, std::move(handler));
}

// Screen.

bool SimDesktop::GrabScreen(const Rect& screenRect, RgbImage& image) {
  return compositor_.Compose(windows_, config_.screens, config_.desktopColour, screenRect, image);
}

int SimDesktop::ScreenWidth() const {
  return config_.screens.primaryWidth;
}

int SimDesktop::ScreenHeight() const {
  return config_.screens.primaryHeight;
}

Rect SimDesktop::VirtualScreen() const {
  return config_.screens.VirtualScreen();
}

// Input.

void SimDesktop::SendMouse(const MouseInput& input) {
  if (input.flags & kMouseMove) {
    Point target;
    if (!(input.flags & kMouseAbsolute)) {
      // Plain pixels: the program never sends relative moves, so pointer speed is left out.
      const Point at = mouse_.Cursor();
      target = {at.x + input.dx, at.y + input.dy};
    } else if (input.flags & kMouseVirtualDesk) {
      const Rect span = VirtualScreen();
      target = {span.left + NormalisedToPixel(input.dx, span.right - span.left),
                span.top + NormalisedToPixel(input.dy, span.bottom - span.top)};
    } else {
      target = {NormalisedToPixel(input.dx, ScreenWidth()),
                NormalisedToPixel(input.dy, ScreenHeight())};
    }
    mouse_.MoveTo(target);
  }
  inputLog_.push_back({TickCount(), SimInputEvent::Kind::kMouse, input, 0, false, mouse_.Cursor()});
  for (const ButtonFlag& b : kButtonFlags) {
    if (input.flags & b.flag) {
      if (b.press) {
        mouse_.Press(b.button, TickCount());
      } else {
        mouse_.Release(b.button, TickCount(), false);
      }
    }
  }
}

void SimDesktop::SendKey(int virtualKey, bool release) {
  if (release) {
    keysDown_.erase(virtualKey);
  } else {
    keysDown_.insert(virtualKey);
  }
  inputLog_.push_back(
      {TickCount(), SimInputEvent::Kind::kKey, MouseInput{}, virtualKey, release, mouse_.Cursor()});
}

Point SimDesktop::CursorPos() const {
  return mouse_.Cursor();
}

void SimDesktop::SetCursorPos(Point screenPoint) {
  mouse_.MoveTo(screenPoint);
}

bool SimDesktop::IsKeyDown(int virtualKey) const {
  switch (virtualKey) {
    case kKeyLeftButton:
      return mouse_.IsDown(PhysicalButton::kLeft);
    case kKeyRightButton:
      return mouse_.IsDown(PhysicalButton::kRight);
    case kKeyMiddleButton:
      return mouse_.IsDown(PhysicalButton::kMiddle);
    default:
      return keysDown_.contains(virtualKey);
  }
}

bool SimDesktop::ButtonsSwapped() const {
  return mouse_.Swapped();
}

void SimDesktop::SetButtonsSwapped(bool swapped) {
  mouse_.SetSwapped(swapped);
}

void SimDesktop::ClearLogs() {
  inputLog_.clear();
  userLog_.clear();
  mouse_.ClearClicks();
}

// The user's own mouse.

void SimDesktop::DoUser(const SimUserAction& action) {
  userLog_.push_back({TickCount(), action});
  const PhysicalButton button = PhysicalOf(action.button, mouse_.Swapped());
  switch (action.kind) {
    case SimUserAction::Kind::kPress:
      mouse_.MoveTo(action.point);
      mouse_.Press(button, TickCount());
      break;
    case SimUserAction::Kind::kMove:
      mouse_.MoveTo(action.point);
      break;
    case SimUserAction::Kind::kRelease:
      mouse_.Release(button, TickCount(), true);
      break;
  }
}

void SimDesktop::UserPress(Point screenPoint, SimButton button) {
  DoUser(SimUserAction::Press(screenPoint, button));
}

void SimDesktop::UserMove(Point screenPoint) {
  DoUser(SimUserAction::Move(screenPoint));
}

void SimDesktop::UserRelease(SimButton button) {
  DoUser(SimUserAction::Release(button));
}

void SimDesktop::ScheduleUser(std::uint32_t atTick, const SimUserAction& action) {
  loop_.Clock().SetAlarm(loop_.Clock().MomentOf(atTick), [this, action] { DoUser(action); });
}

void SimDesktop::ScheduleElsewhere(std::uint32_t atTick, std::function<void()> action) {
  loop_.Clock().SetAlarm(loop_.Clock().MomentOf(atTick), std::move(action));
}

// Time and messages.

std::uint32_t SimDesktop::TickCount() const {
  return loop_.Clock().TickCount();
}

std::int64_t SimDesktop::ClockSeconds() const {
  const std::uint64_t elapsedMs = loop_.Clock().Now() - config_.startTick;
  return config_.startClockSeconds + static_cast<std::int64_t>(elapsedMs / 1000);
}

void SimDesktop::Sleep(int ms) {
  loop_.Sleep(ms);
}

void SimDesktop::PumpMessages() {
  loop_.PumpMessages();
}

void SimDesktop::SetTimerHandler(TimerHandler handler) {
  loop_.SetTimerHandler(std::move(handler));
}

void SimDesktop::SetTimer(int id, int periodMs) {
  loop_.SetTimer(id, periodMs);
}

void SimDesktop::KillTimer(int id) {
  loop_.KillTimer(id);
}

void SimDesktop::Post(std::function<void()> message) {
  loop_.Post(loop_.Clock().Now(), std::move(message));
}

void SimDesktop::PostAt(std::uint32_t atTick, std::function<void()> message) {
  loop_.Post(loop_.Clock().MomentOf(atTick), std::move(message));
}

void SimDesktop::RunFor(int ms) {
  loop_.RunUntil(loop_.Clock().Now() + static_cast<std::uint64_t>(ms > 0 ? ms : 0));
}

void SimDesktop::RunUntil(std::uint32_t tick) {
  loop_.RunUntil(loop_.Clock().MomentOf(tick));
}
