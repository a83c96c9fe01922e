#include "app/win32/tray_icon.h"

#include <cstring>

#include "app/win32/resource_ids.h"

void TrayIcon::Fill(HWND window, HICON icon) {
  data_ = {};
  data_.cbSize = sizeof data_;
  data_.hWnd = window;
  data_.uID = kIconId;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = WM_TRAY_CALLBACK;
  data_.hIcon = icon;
  std::strcpy(data_.szTip, "Tavlo");
}

void TrayIcon::Add() {
  if (!shown_)
    shown_ = Shell_NotifyIconA(NIM_ADD, &data_) != FALSE;
}

void TrayIcon::Remove() {
  if (shown_)
    Shell_NotifyIconA(NIM_DELETE, &data_);
  shown_ = false;
}

void TrayIcon::ShowMenu(int menuId) const {
  POINT cursor{};
  GetCursorPos(&cursor);
  SetForegroundWindow(data_.hWnd);
  const HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(menuId));
  if (menu == nullptr)
    return;
  TrackPopupMenu(GetSubMenu(menu, 0), TPM_BOTTOMALIGN | TPM_RIGHTALIGN | TPM_RIGHTBUTTON, cursor.x,
                 cursor.y, 0, data_.hWnd, nullptr);
  // Without a message after the menu, it would not close when the user clicks elsewhere.
  PostMessageW(data_.hWnd, WM_NULL, 0, 0);
  DestroyMenu(menu);
}
