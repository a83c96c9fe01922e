#include "platform/win32/window_dpi.h"

int DpiOfWindow(HWND window) {
  using WindowDpiFunction = UINT(WINAPI*)(HWND);
  using MonitorDpiFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  static const auto windowDpi = reinterpret_cast<WindowDpiFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  if (windowDpi && IsWindow(window)) {
    const UINT dpi = windowDpi(window);
    if (dpi > 0)
      return static_cast<int>(dpi);
  }
  static const HMODULE shcore = LoadLibraryA("shcore.dll");
  static const auto monitorDpi =
      shcore ? reinterpret_cast<MonitorDpiFunction>(
                   reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
             : nullptr;
  UINT dpiX = 0, dpiY = 0;
  constexpr int kEffectiveDpi = 0;
  if (monitorDpi && IsWindow(window) &&
      monitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &dpiX,
                 &dpiY) == S_OK &&
      dpiX > 0)
    return static_cast<int>(dpiX);
  const HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen)
    ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}
