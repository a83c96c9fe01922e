#include "app/win32/bitmap_btn.h"

#include <windowsx.h>

#include "app/win32/skin_bitmaps.h"

CBitmapBtn::~CBitmapBtn() {
  DeleteFaces();
  // The system's hand cursor is shared and is not destroyed.
}

CBitmapBtn* CBitmapBtn::FromHandle(HWND window) {
  return dynamic_cast<CBitmapBtn*>(SubclassedWindow::FromHandle(window));
}

bool CBitmapBtn::SubclassDlgItem(int id, HWND dialog) {
  const HWND button = GetDlgItem(dialog, id);
  if (button == nullptr || !Subclass(button))
    return false;
  PreSubclassWindow();
  return true;
}

void CBitmapBtn::PreSubclassWindow() {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  SendMessageW(Handle(), BM_SETSTYLE, LOWORD(style) | BS_OWNERDRAW, TRUE);
  // Drawn from bitmaps, the button has no focus rectangle to show, so it takes no tab stop.
  SetWindowLongPtrW(Handle(), GWL_STYLE, GetWindowLongPtrW(Handle(), GWL_STYLE) & ~WS_TABSTOP);
  if (handCursor_ == nullptr)
    handCursor_ = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND));
}

void CBitmapBtn::DeleteFaces() {
  for (HBITMAP& face : faces_) {
    if (face != nullptr)
      DeleteObject(face);
    face = nullptr;
  }
}

void CBitmapBtn::LoadBitmaps(int normal, int hover, int pressed, int disabled) {
  DeleteFaces();
  faces_ = {LoadSkinBitmap(normal), LoadSkinBitmap(hover), LoadSkinBitmap(pressed),
            LoadSkinBitmap(disabled)};
  hover_ = false;
  ReleaseCapture();
}

CBitmapBtn::Face CBitmapBtn::FaceFor(UINT itemState) const {
  if (itemState & ODS_SELECTED)
    return kPressed;
  if (hover_)
    return kHover;
  if (itemState & ODS_DISABLED)
    return kDisabled;
  return kNormal;
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  const HBITMAP face = faces_[FaceFor(item.itemState)];
  if (face == nullptr)
    return;
  RECT client{};
  GetClientRect(item.hwndItem, &client);
  const HDC memory = CreateCompatibleDC(item.hDC);
  const HGDIOBJ old = SelectObject(memory, face);
  BitBlt(item.hDC, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void CBitmapBtn::Repaint() const {
  InvalidateRect(Handle(), nullptr, FALSE);
}

void CBitmapBtn::OnMouseMove(WPARAM keys, LPARAM point) {
  // A drag that started elsewhere does not light the button up.
  if ((keys & MK_LBUTTON) && !hover_)
    return;
  if (GetCapture() != Handle()) {
    if (GetActiveWindow() != nullptr && GetParent(Handle()) != nullptr) {
      hover_ = true;
      SetCapture(Handle());
      Repaint();
    }
    return;
  }
  POINT screen{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  ClientToScreen(Handle(), &screen);
  const HWND under = WindowFromPoint(screen);
  if (under == nullptr || under == Handle())
    return;
  // The mouse has left the button.
  if (hover_) {
    hover_ = false;
    Repaint();
  }
  if (!(keys & MK_LBUTTON))
    ReleaseCapture();
}

LRESULT CBitmapBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      const LRESULT result = Default(message, wParam, lParam);
      OnMouseMove(wParam, lParam);
      return result;
    }
    case WM_CAPTURECHANGED:
      if (hover_) {
        ReleaseCapture();
        Repaint();
      }
      return Default(message, wParam, lParam);
    case WM_KILLFOCUS: {
      const LRESULT result = Default(message, wParam, lParam);
      hover_ = false;
      Repaint();
      return result;
    }
    case WM_SETCURSOR:
      if (handCursor_ == nullptr)
        return FALSE;
      SetCursor(handCursor_);
      return TRUE;
    case WM_ERASEBKGND:
      return 0;  // the face covers the whole button
    default:
      return Default(message, wParam, lParam);
  }
}
