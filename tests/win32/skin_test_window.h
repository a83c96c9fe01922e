#pragma once

#include <vector>

#include <windows.h>

#include "app/win32/resource_ids.h"
#include "app/win32/skin_dialog.h"
#include "tests/win32/memory_picture.h"

// A skinned dialog like the main window, built without resources: a template in memory, the
// four buttons and the panel's static control made at their pixel places, the client area the
// background's size (or its collapsed height).
class SkinTestWindow : public CSkinDialog {
 public:
  static constexpr int kWidth = 227;
  static constexpr int kHeight = 328;

  SkinTestWindow() : CSkinDialog(IDD_MAIN_WINDOW, 156, nullptr) {}

  HWND Open(bool visible) {
    struct alignas(4) Template {
      DLGTEMPLATE dialog;
      WORD menu, windowClass, title;
    };
    static Template blank{};
    blank.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    return CreateWindowAfter(CreateIndirect(&blank.dialog), visible);
  }

  // The buttons' commands as the dialog received them.
  std::vector<int> commands;

  void SetClientHeight(int height) {
    RECT r{0, 0, kWidth, height};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

 protected:
  bool OnCommand(int id, int notifyCode, HWND control) override {
    commands.push_back(id);
    return CSkinDialog::OnCommand(id, notifyCode, control);
  }

  void DoDataExchange() override {
    const struct {
      int id, x, y;
      const char* text;
    } buttons[] = {{IDC_SHOW_HINT, 13, 237, "Show Hint"},
                   {IDC_PLAY_HINT, 13, 269, "Play Hint"},
                   {IDC_AUTOPLAY, 117, 237, "AutoPlay"},
                   {IDC_COLLAPSE, 117, 269, "Collapse"}};
    for (const auto& b : buttons)
      CreateWindowExA(0, "BUTTON", b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, b.x,
                      b.y, 98, 31, Handle(), reinterpret_cast<HMENU>(INT_PTR{b.id}), nullptr,
                      nullptr);
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 8, 11, 211, 172, Handle(),
                    reinterpret_cast<HMENU>(INT_PTR{IDC_PANEL}), nullptr, nullptr);
    CSkinDialog::DoDataExchange();
  }

  BOOL OnInitDialog() override {
    SetClientHeight(kHeight);
    return CSkinDialog::OnInitDialog();
  }

 private:
  HWND CreateWindowAfter(HWND window, bool visible) {
    if (window != nullptr && visible) {
      ShowWindow(window, SW_SHOW);
      UpdateWindow(window);
    }
    return window;
  }
};
