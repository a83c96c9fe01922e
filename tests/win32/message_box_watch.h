#pragma once

#include <windows.h>

#include <string>

// Plays the user who reads a message box and presses OK. The box runs its own message loop, in
// which this thread's timer still fires; one watch at a time.
class MessageBoxWatch {
 public:
  explicit MessageBoxWatch(std::string title) : title_(std::move(title)) {
    active_ = this;
    timer_ = SetTimer(nullptr, 0, 100, OnTimer);
  }
  ~MessageBoxWatch() {
    KillTimer(nullptr, timer_);
    active_ = nullptr;
  }
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

  // The text of every box answered, one after another.
  const std::string& Text() const { return text_; }

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    const HWND box = FindWindowA("#32770", active_->title_.c_str());
    if (box == nullptr || box == active_->answered_)
      return;
    active_->answered_ = box;
    EnumChildWindows(box, CollectText, 0);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }

  static BOOL CALLBACK CollectText(HWND child, LPARAM) {
    char windowClass[16] = "";
    GetClassNameA(child, windowClass, sizeof windowClass);
    if (lstrcmpiA(windowClass, "Static") == 0) {
      std::string text(static_cast<std::size_t>(GetWindowTextLengthA(child)) + 1, '\0');
      text.resize(static_cast<std::size_t>(GetWindowTextA(child, text.data(), text.size())));
      active_->text_ += text;
    }
    return TRUE;
  }

  static inline MessageBoxWatch* active_ = nullptr;
  std::string title_;
  UINT_PTR timer_ = 0;
  HWND answered_ = nullptr;
  std::string text_;
};
