#include "tools/win32/desktop_driver.h"

#include "app/skin_pictures.h"
#include "app/win32/resource_ids.h"
#include "platform/win32/win32_platform.h"
#include "vision/png_codec.h"

namespace {

Win32Platform& Desktop() {
  static Win32Platform platform;
  return platform;
}

}  // namespace

bool WaitFor(int ms, const std::function<bool()>& condition) {
  for (int waited = 0; waited < ms; waited += 100) {
    if (condition())
      return true;
    Sleep(100);
  }
  return condition();
}

HWND WaitForWindow(const char* windowClass, const char* title, int ms) {
  HWND window = nullptr;
  WaitFor(ms, [&] {
    window = FindWindowA(windowClass, title);
    return window != nullptr && IsWindowVisible(window);
  });
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

std::string MessageBoxText(HWND box) {
  std::string said;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    char text[1024] = "";
    GetWindowTextA(child, text, sizeof text);
    said += text;
  }
  return said;
}

RECT ScreenRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

RgbImage GrabScreenRect(const RECT& rect) {
  RgbImage image;
  Desktop().GrabScreen({rect.left, rect.top, rect.right - 1, rect.bottom - 1}, image);
  return image;
}

RgbImage GrabClient(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return GrabScreenRect(client);
}

bool SaveScreenshot(const std::string& folder, const std::string& name) {
  CreateDirectoryA(folder.c_str(), nullptr);
  const Rect all = Desktop().VirtualScreen();
  return WritePngFile(folder + "\\" + name + ".png",
                      GrabScreenRect({all.left, all.top, all.right, all.bottom}));
}

void ClickAt(POINT point) {
  SetCursorPos(point.x, point.y);
  Sleep(150);
  INPUT input[2]{};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &input[0], sizeof(INPUT));
  Sleep(80);
  SendInput(1, &input[1], sizeof(INPUT));
  Sleep(300);
}

void ClickOn(HWND control) {
  const RECT r = ScreenRectOf(control);
  ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void PressKey(WORD virtualKey) {
  INPUT input[2]{};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = virtualKey;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
  Sleep(300);
}

bool ShowsFaces(HWND button, const ButtonFaceSet& faces) {
  const RgbImage shown = GrabScreenRect(ScreenRectOf(button));
  for (int face : {faces.normal, faces.hover, faces.pressed}) {
    const RgbImage& picture = SkinPicture(face);
    if (shown.width == picture.width && shown.height == picture.height &&
        shown.pixels == picture.pixels)
      return true;
  }
  return false;
}

HWND WaitForTavlo(int ms) {
  return WaitForWindow("#32770", "Tavlo 4.1 - Ruru version", ms);
}

std::string TavloStatus(HWND tavlo) {
  char text[1024] = "";
  DWORD_PTR length = 0;
  SendMessageTimeoutA(GetDlgItem(tavlo, IDC_STATUS_TEXT), WM_GETTEXT, sizeof text,
                      reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length);
  return text;
}

bool SwitchAutoPlay(HWND tavlo, bool on, int ms) {
  const HWND button = GetDlgItem(tavlo, IDC_AUTOPLAY);
  const ButtonFaceSet& wanted = on ? kAutoPlayOnFaces : kAutoPlayOffFaces;
  return WaitFor(ms, [&] {
    if (ShowsFaces(button, wanted))
      return true;
    ClickOn(button);
    return WaitFor(1500, [&] { return ShowsFaces(button, wanted); });
  });
}
