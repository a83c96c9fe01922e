#pragma once

#include <windows.h>

#include "app/learning_form.h"

// The "Learn this site's look…" window: draws what the learning form says in the skin's colours,
// at the window's DPI, and gives it the user's clicks and a tick every quarter second. Its texts
// are mirrored in a hidden control (IDC_LEARNING_TEXT) for screen readers and test drivers.
// Modeless, owned by the main window; destroyed when the form closes.
class LearningWindow {
 public:
  LearningWindow(HWND owner, const LearningForm::Parts& parts);
  ~LearningWindow();
  LearningWindow(const LearningWindow&) = delete;
  LearningWindow& operator=(const LearningWindow&) = delete;

  HWND Handle() const { return window_; }
  bool Open() const { return window_ != nullptr && IsWindow(window_); }
  const LearningForm& Form() const { return form_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc) const;
  void Click(POINT at);
  void Refresh();
  int Dpi() const;
  RECT Scaled(const Rect& rect) const;

  LearningForm form_;
  HWND window_ = nullptr;
  HWND text_ = nullptr;
  HFONT font_ = nullptr;
};
