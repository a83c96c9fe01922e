#include "app/win32/subclassed_window.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR kSubclassId = 1;
// GetWindowSubclass is exported by ordinal only, so the object is also kept in a window property
// for FromHandle.
constexpr const wchar_t* kObjectProperty = L"TavloSubclassedWindow";

}  // namespace

SubclassedWindow::~SubclassedWindow() {
  Unsubclass();
}

bool SubclassedWindow::Subclass(HWND window) {
  if (window_ != nullptr || window == nullptr)
    return false;
  if (!SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
    return false;
  SetPropW(window, kObjectProperty, this);
  window_ = window;
  return true;
}

void SubclassedWindow::Unsubclass() {
  if (window_ != nullptr && IsWindow(window_)) {
    RemoveWindowSubclass(window_, SubclassProc, kSubclassId);
    RemovePropW(window_, kObjectProperty);
  }
  window_ = nullptr;
}

SubclassedWindow* SubclassedWindow::FromHandle(HWND window) {
  return window != nullptr ? static_cast<SubclassedWindow*>(GetPropW(window, kObjectProperty))
                           : nullptr;
}

LRESULT SubclassedWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT SubclassedWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window_, message, wParam, lParam);
}

LRESULT CALLBACK SubclassedWindow::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto* object = reinterpret_cast<SubclassedWindow*>(self);
  if (message == WM_NCDESTROY) {
    // The window goes; the object stays and may be bound again.
    const LRESULT result = object->Default(message, wParam, lParam);
    RemoveWindowSubclass(window, SubclassProc, kSubclassId);
    RemovePropW(window, kObjectProperty);
    object->window_ = nullptr;
    return result;
  }
  return object->WindowProc(message, wParam, lParam);
}
