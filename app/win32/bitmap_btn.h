#pragma once

#include <windows.h>

#include <array>

#include "app/win32/subclassed_window.h"

// A push button drawn entirely from four bitmaps: normal, hover (the mouse is over it), pressed
// and disabled. It takes the mouse capture while the mouse is over it, to see it leave.
class CBitmapBtn : public SubclassedWindow {
 public:
  enum Face { kNormal, kHover, kPressed, kDisabled };

  CBitmapBtn() = default;
  ~CBitmapBtn() override;

  // Binds the dialog's button `id` to this object; PreSubclassWindow makes it owner-drawn.
  bool SubclassDlgItem(int id, HWND dialog);
  // Four picture numbers (see skin_bitmaps.h). Clears the hover look and releases the mouse; the
  // caller repaints.
  void LoadBitmaps(int normal, int hover, int pressed, int disabled);
  // Copies the face the item's state calls for onto the button.
  virtual void DrawItem(const DRAWITEMSTRUCT& item);
  // The face DrawItem shows for an item state: pressed, then hover, then disabled, then normal.
  Face FaceFor(UINT itemState) const;

  bool Hover() const { return hover_; }
  HCURSOR HandCursor() const { return handCursor_; }
  HBITMAP FaceBitmap(Face face) const { return faces_[face]; }

  static CBitmapBtn* FromHandle(HWND window);

 protected:
  virtual void PreSubclassWindow();
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void DeleteFaces();
  void Repaint() const;
  void OnMouseMove(WPARAM keys);
  void OnMouseLeave();

  std::array<HBITMAP, 4> faces_{};
  bool hover_ = false;
  HCURSOR handCursor_ = nullptr;
};
