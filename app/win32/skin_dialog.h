#pragma once

#include <windows.h>

#include "app/status_panes.h"
#include "app/win32/bitmap_btn.h"

// The base of the main window: a dialog painted from a background picture instead of the
// dialog's grey face, with its four buttons drawn from bitmaps and the five status texts painted
// onto the picture. Collapsed, the window shows the picture from the collapse offset down.
//
// A derived window overrides the virtual hooks below (calling the base's OnInitDialog first),
// and runs with DoModal or Create. The dialog procedure sends every message to OnMessage first;
// a message it does not handle goes on to the hook of its kind.
class CSkinDialog {
 public:
  static constexpr int kDefaultCollapseOffset = 232;

  CSkinDialog(int dialogId, int backgroundId, HWND parent);
  virtual ~CSkinDialog();
  CSkinDialog(const CSkinDialog&) = delete;
  CSkinDialog& operator=(const CSkinDialog&) = delete;

  // From the dialog resource; returns what EndDialog was given.
  INT_PTR DoModal();
  // Modeless, from the dialog resource or from a template in memory (tests, tools).
  HWND Create();
  HWND CreateIndirect(const DLGTEMPLATE* dialogTemplate);
  // Ends a modal run with `result`, or destroys a modeless window.
  void EndDialog(INT_PTR result);
  HWND Handle() const { return window_; }

  virtual void SetAutoPlayLook(bool on);
  virtual void SetCollapseLook(bool expanded);

  StatusPanes& Panes() { return *panes_; }
  // Paints these panes from now on instead of the window's own: the play cycle writes its
  // status texts into panes that live as long as the program's parts.
  void ShowPanes(StatusPanes& panes);
  bool Expanded() const { return expanded_ != 0; }
  void SetExpanded(bool expanded) { expanded_ = expanded ? 1 : 0; }
  int CollapseOffset() const { return collapseOffset_; }
  void SetCollapseOffset(int offset) { collapseOffset_ = offset; }
  HBITMAP Background() const { return background_; }
  CBitmapBtn& AutoPlayButton() { return autoPlayButton_; }
  CBitmapBtn& PlayHintButton() { return playHintButton_; }
  CBitmapBtn& ShowHintButton() { return showHintButton_; }
  CBitmapBtn& CollapseButton() { return collapseButton_; }

  // The skinned painting (background, then the status texts) into any context of the client
  // area's size.
  void PaintSkin(HDC dc);

 protected:
  // Binds the four buttons to their controls.
  virtual void DoDataExchange();
  // Expanded, reads the client rectangle and gives the buttons their start-up faces. Returns
  // TRUE to let the dialog put the focus on its first control.
  virtual BOOL OnInitDialog();
  // A message before the hooks below see it: true when handled, with `result` its answer.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // WM_COMMAND; true when handled. The base ends the dialog on IDOK and IDCANCEL.
  virtual bool OnCommand(int id, int notifyCode, HWND control);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnPaint();
  virtual void OnSize(UINT type, int width, int height);
  // WM_CLOSE; the base ends the dialog with IDCANCEL.
  virtual void OnClose();
  virtual void OnDestroy();

  void ReadClientRect();
  RECT ClientRect() const { return client_; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Invalidate(const Rect& rect) const;
  void Refresh() const;

  int dialogId_;
  HWND parent_;
  HWND window_ = nullptr;
  bool modal_ = false;
  HBITMAP background_ = nullptr;
  HFONT paneFont_ = nullptr;
  RECT client_{};
  int expanded_ = 1;
  int collapseOffset_ = kDefaultCollapseOffset;
  StatusPanes ownPanes_;
  StatusPanes* panes_ = nullptr;
  CBitmapBtn autoPlayButton_;
  CBitmapBtn playHintButton_;
  CBitmapBtn showHintButton_;
  CBitmapBtn collapseButton_;
};
