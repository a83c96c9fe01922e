#include "app/win32/panel_window.h"

CBufferDC::CBufferDC(HWND window) : window_(window) {
  windowDc_ = BeginPaint(window, &paint_);
  GetClientRect(window, &client_);
  memory_ = CreateCompatibleDC(windowDc_);
  bitmap_ = CreateCompatibleBitmap(windowDc_, client_.right, client_.bottom);
  oldBitmap_ = SelectObject(memory_, bitmap_);
}

CBufferDC::~CBufferDC() {
  BitBlt(windowDc_, 0, 0, client_.right, client_.bottom, memory_, 0, 0, SRCCOPY);
  SelectObject(memory_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(memory_);
  EndPaint(window_, &paint_);
}

PanelWindow::~PanelWindow() {
  display_.invalidate = nullptr;
}

bool PanelWindow::Attach(HWND dialog, int controlId) {
  if (!Subclass(GetDlgItem(dialog, controlId)))
    return false;
  display_.invalidate = [this] {
    if (Handle() != nullptr)
      InvalidateRect(Handle(), nullptr, TRUE);
  };
  return true;
}

void PanelWindow::PaintInto(HDC dc) {
  GdiPanelCanvas canvas(dc, pictures_);
  display_.Paint(canvas);
}

LRESULT PanelWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      CBufferDC buffer(Handle());
      PaintInto(buffer.Dc());
      return 0;
    }
    case WM_ERASEBKGND:
      return 0;  // the paint covers the whole panel
    default:
      return Default(message, wParam, lParam);
  }
}
