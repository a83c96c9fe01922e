#pragma once

#include <windows.h>

#include "app/tavlo_display.h"
#include "app/win32/gdi_panel_canvas.h"
#include "app/win32/subclassed_window.h"

// A paint context that draws into an off-screen bitmap of the window's client size and copies it
// to the window when it ends, so a window painted through it never flickers.
class CBufferDC {
 public:
  explicit CBufferDC(HWND window);
  ~CBufferDC();
  CBufferDC(const CBufferDC&) = delete;
  CBufferDC& operator=(const CBufferDC&) = delete;

  HDC Dc() const { return memory_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC windowDc_;
  HDC memory_;
  HBITMAP bitmap_;
  HGDIOBJ oldBitmap_;
  RECT client_{};
};

// The window of the deck and hint panel: the main window's static control, taken over so that
// the portable TavloDisplay paints it. The display decides what is drawn and where; this window
// only gives it a device context and repaints when the display asks.
class PanelWindow : public SubclassedWindow {
 public:
  explicit PanelWindow(TavloDisplay& display) : display_(display) {}
  ~PanelWindow() override;

  // Takes over the dialog's control (the panel's static control by default).
  bool Attach(HWND dialog, int controlId);
  // One paint of the display into a context of the panel's size.
  void PaintInto(HDC dc);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TavloDisplay& display_;
  GdiPictureCache pictures_;
};
