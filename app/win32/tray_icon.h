#pragma once

#include <windows.h>

#include <shellapi.h>  // after <windows.h>, which it needs

// The main window's icon in the notification area, shown only while the window is hidden there.
// Its record is filled once at start-up; the icon is added on hiding and removed on restoring
// and on closing, whichever comes first.
class TrayIcon {
 public:
  static constexpr UINT kIconId = 1;

  // The record: the window that hears the callback message, the icon and the tip "Tavlo".
  void Fill(HWND window, HICON icon);
  void Add();
  void Remove();
  bool Shown() const { return shown_; }

  // The tray's pop-up menu (menu resource's first pop-up) at the cursor, owned by the window.
  void ShowMenu(int menuId) const;

 private:
  NOTIFYICONDATAA data_{};
  bool shown_ = false;
};
