#include "platform/win32/win32_platform.h"

#include <ctime>

#include "platform/win32/window_dpi.h"

namespace {

constexpr char kTimerWindowClass[] = "TavloTimerWindow";

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(FromHwnd(window));
  return TRUE;
}

Rect FromRect(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

Win32Platform::Win32Platform(HWND timerWindow) : timerWindow_(timerWindow) {
  if (timerWindow_)
    return;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = TimerWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kTimerWindowClass;
  RegisterClassA(&windowClass);  // fails harmlessly when already registered
  timerWindow_ = CreateWindowExA(0, kTimerWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, nullptr);
  ownsTimerWindow_ = true;
  SetWindowLongPtrA(timerWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Platform::~Win32Platform() {
  if (ownsTimerWindow_ && timerWindow_)
    DestroyWindow(timerWindow_);
}

LRESULT CALLBACK Win32Platform::TimerWindowProc(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  if (message == WM_TIMER) {
    auto* platform = reinterpret_cast<Win32Platform*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (platform)
      platform->OnTimerMessage(static_cast<int>(wParam));
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void Win32Platform::OnTimerMessage(int id) {
  if (timerHandler_)
    timerHandler_(id);
}

// Windows.

std::vector<WindowHandle> Win32Platform::TopLevelWindows() const {
  std::vector<WindowHandle> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<WindowHandle> Win32Platform::Descendants(WindowHandle parent) const {
  std::vector<WindowHandle> windows;
  EnumChildWindows(ToHwnd(parent), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool Win32Platform::IsWindow(WindowHandle window) const {
  return window != kNoWindow && ::IsWindow(ToHwnd(window));
}

bool Win32Platform::IsVisible(WindowHandle window) const {
  return IsWindowVisible(ToHwnd(window));
}

bool Win32Platform::IsMinimised(WindowHandle window) const {
  return IsIconic(ToHwnd(window));
}

std::string Win32Platform::ClassName(WindowHandle window) const {
  char name[256];
  const int length = GetClassNameA(ToHwnd(window), name, sizeof name);
  return std::string(name, length > 0 ? length : 0);
}

std::string Win32Platform::Title(WindowHandle window) const {
  const int wanted = GetWindowTextLengthA(ToHwnd(window));
  if (wanted <= 0)
    return std::string();
  std::string title(static_cast<std::size_t>(wanted) + 1, '\0');
  const int length = GetWindowTextA(ToHwnd(window), title.data(), wanted + 1);
  title.resize(length > 0 ? length : 0);
  return title;
}

bool Win32Platform::WindowRect(WindowHandle window, Rect& screenRect) const {
  RECT r;
  if (!GetWindowRect(ToHwnd(window), &r))
    return false;
  screenRect = FromRect(r);
  return true;
}

WindowHandle Win32Platform::Parent(WindowHandle window) const {
  const HWND parent = GetAncestor(ToHwnd(window), GA_PARENT);
  return parent == nullptr || parent == GetDesktopWindow() ? kNoWindow : FromHwnd(parent);
}

WindowHandle Win32Platform::DesktopWindow() const {
  return FromHwnd(GetDesktopWindow());
}

WindowHandle Win32Platform::WindowAt(Point screenPoint) const {
  return FromHwnd(WindowFromPoint(POINT{screenPoint.x, screenPoint.y}));
}

WindowHandle Win32Platform::ForegroundWindow() const {
  return FromHwnd(GetForegroundWindow());
}

bool Win32Platform::SetForegroundWindow(WindowHandle window) {
  return ::SetForegroundWindow(ToHwnd(window));
}

void Win32Platform::ResizeWindow(WindowHandle window, int width, int height) {
  SetWindowPos(ToHwnd(window), nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Platform::WindowDpi(WindowHandle window) const {
  return DpiOfWindow(ToHwnd(window));
}

// The screen, inclusive on all sides: what BitBlt copies from the desktop window's device context
// into a top-down 32-bit DIB section.
bool Win32Platform::GrabScreen(const Rect& screenRect, RgbImage& image) {
  return grabber_.Grab(screenRect, image);
}

// Input.

void Win32Platform::SendMouse(const MouseInput& input) {
  INPUT event{};
  event.type = INPUT_MOUSE;
  event.mi.dx = input.dx;
  event.mi.dy = input.dy;
  event.mi.dwFlags = input.flags;  // the same values as the system's
  SendInput(1, &event, sizeof event);
}

void Win32Platform::SendKey(int virtualKey, bool release) {
  INPUT event{};
  event.type = INPUT_KEYBOARD;
  event.ki.wVk = static_cast<WORD>(virtualKey);
  event.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &event, sizeof event);
}

Point Win32Platform::CursorPos() const {
  POINT p{0, 0};
  GetCursorPos(&p);
  return {p.x, p.y};
}

void Win32Platform::SetCursorPos(Point screenPoint) {
  ::SetCursorPos(screenPoint.x, screenPoint.y);
}

bool Win32Platform::IsKeyDown(int virtualKey) const {
  return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

bool Win32Platform::ButtonsSwapped() const {
  return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

int Win32Platform::ScreenWidth() const {
  return GetSystemMetrics(SM_CXSCREEN);
}

int Win32Platform::ScreenHeight() const {
  return GetSystemMetrics(SM_CYSCREEN);
}

Rect Win32Platform::VirtualScreen() const {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// Time and messages.

std::uint32_t Win32Platform::TickCount() const {
  return GetTickCount();
}

std::int64_t Win32Platform::ClockSeconds() const {
  return static_cast<std::int64_t>(std::time(nullptr));
}

void Win32Platform::Sleep(int ms) {
  ::Sleep(static_cast<DWORD>(ms > 0 ? ms : 0));
}

void Win32Platform::PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Win32Platform::SetTimerHandler(TimerHandler handler) {
  timerHandler_ = std::move(handler);
}

void Win32Platform::SetTimer(int id, int periodMs) {
  ::SetTimer(timerWindow_, static_cast<UINT_PTR>(id), static_cast<UINT>(periodMs), nullptr);
}

void Win32Platform::KillTimer(int id) {
  ::KillTimer(timerWindow_, static_cast<UINT_PTR>(id));
}
