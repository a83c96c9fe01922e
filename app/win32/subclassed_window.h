#pragma once

#include <windows.h>

// A C++ object bound to an existing window by subclassing (comctl32's SetWindowSubclass): the
// window's messages come to WindowProc first, and Default hands them on to the window's own
// procedure. The object must outlive the binding; its destructor undoes it.
class SubclassedWindow {
 public:
  SubclassedWindow() = default;
  virtual ~SubclassedWindow();
  SubclassedWindow(const SubclassedWindow&) = delete;
  SubclassedWindow& operator=(const SubclassedWindow&) = delete;

  bool Subclass(HWND window);
  void Unsubclass();
  HWND Handle() const { return window_; }

  // The object bound to a window through a subclass of this kind, or null.
  static SubclassedWindow* FromHandle(HWND window);

 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
  HWND window_ = nullptr;
};
