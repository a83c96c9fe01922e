#include "app/win32/bitmap_btn.h"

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

// The lit face follows the pointer by the system's leave notice, not by holding the mouse
// capture: a captured mouse sends the next press to this button even after the pointer has moved
// on to another one, and while the program is busy reading the table that press would be lost.
void CBitmapBtn::OnMouseMove(WPARAM keys) {
  // A drag that started elsewhere does not light the button up.
  if (hover_ || (keys & MK_LBUTTON) || GetActiveWindow() == nullptr ||
      GetParent(Handle()) == nullptr)
    return;
  TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Handle(), 0};
  if (!TrackMouseEvent(&leave))
    return;
  hover_ = true;
  Repaint();
}

void CBitmapBtn::OnMouseLeave() {
  if (!hover_)
    return;
  hover_ = false;
  Repaint();
}

LRESULT CBitmapBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      const LRESULT result = Default(message, wParam, lParam);
      OnMouseMove(wParam);
      return result;
    }
    case WM_MOUSELEAVE:
      OnMouseLeave();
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
