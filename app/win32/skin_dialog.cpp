#include "app/win32/skin_dialog.h"

#include "app/button_faces.h"
#include "app/win32/resource_ids.h"
#include "app/win32/skin_bitmaps.h"

namespace {

void LoadFaces(CBitmapBtn& button, const ButtonFaceSet& faces) {
  button.LoadBitmaps(faces.normal, faces.hover, faces.pressed, faces.disabled);
}

RECT ToRect(const Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

CSkinDialog::CSkinDialog(int dialogId, int backgroundId, HWND parent)
    : dialogId_(dialogId), parent_(parent), background_(LoadSkinBitmap(backgroundId)) {
  ShowPanes(ownPanes_);
}

void CSkinDialog::ShowPanes(StatusPanes& panes) {
  panes_ = &panes;
  panes_->invalidate = [this](const Rect& rect) { Invalidate(rect); };
  if (window_ != nullptr)
    ReadClientRect();
}

CSkinDialog::~CSkinDialog() {
  if (window_ != nullptr && !modal_)
    DestroyWindow(window_);
  if (paneFont_ != nullptr)
    DeleteObject(paneFont_);
  if (background_ != nullptr)
    DeleteObject(background_);
}

INT_PTR CSkinDialog::DoModal() {
  modal_ = true;
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(dialogId_), parent_,
                         DialogProc, reinterpret_cast<LPARAM>(this));
}

HWND CSkinDialog::Create() {
  modal_ = false;
  return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(dialogId_), parent_,
                            DialogProc, reinterpret_cast<LPARAM>(this));
}

HWND CSkinDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate) {
  modal_ = false;
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate, parent_, DialogProc,
                                    reinterpret_cast<LPARAM>(this));
}

void CSkinDialog::EndDialog(INT_PTR result) {
  if (window_ == nullptr)
    return;
  if (modal_)
    ::EndDialog(window_, result);
  else
    DestroyWindow(window_);
}

void CSkinDialog::DoDataExchange() {
  autoPlayButton_.SubclassDlgItem(IDC_AUTOPLAY, window_);
  playHintButton_.SubclassDlgItem(IDC_PLAY_HINT, window_);
  showHintButton_.SubclassDlgItem(IDC_SHOW_HINT, window_);
  collapseButton_.SubclassDlgItem(IDC_COLLAPSE, window_);
}

BOOL CSkinDialog::OnInitDialog() {
  expanded_ = 1;
  ReadClientRect();
  LoadFaces(autoPlayButton_, kAutoPlayOffFaces);
  LoadFaces(playHintButton_, kPlayHintFaces);
  LoadFaces(showHintButton_, kShowHintFaces);
  LoadFaces(collapseButton_, kExpandedFaces);
  return TRUE;
}

void CSkinDialog::SetAutoPlayLook(bool on) {
  LoadFaces(autoPlayButton_, on ? kAutoPlayOnFaces : kAutoPlayOffFaces);
  EnableWindow(GetDlgItem(window_, IDC_SHOW_HINT), !on && expanded_ != 0);
  EnableWindow(GetDlgItem(window_, IDC_PLAY_HINT), !on);
  Refresh();
}

void CSkinDialog::SetCollapseLook(bool expanded) {
  LoadFaces(collapseButton_, expanded ? kExpandedFaces : kCollapsedFaces);
  Refresh();
}

void CSkinDialog::Refresh() const {
  UpdateWindow(window_);
  InvalidateRect(window_, nullptr, TRUE);
}

void CSkinDialog::Invalidate(const Rect& rect) const {
  if (window_ == nullptr)
    return;
  const RECT r = ToRect(rect);
  InvalidateRect(window_, &r, TRUE);
}

void CSkinDialog::ReadClientRect() {
  GetClientRect(window_, &client_);
  panes_->Resize(client_.right, client_.bottom);
}

void CSkinDialog::PaintSkin(HDC dc) {
  ReadClientRect();
  const int width = client_.right, height = client_.bottom;
  if (background_ != nullptr) {
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(memory, background_);
    // Collapsed, the panel and the statistics band above the offset are left out.
    BitBlt(dc, 0, 0, width, height, memory, 0, expanded_ ? 0 : collapseOffset_, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  if (paneFont_ == nullptr)
    paneFont_ = CreateFontA(StatusPanes::kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, StatusPanes::kFontFace);
  const HGDIOBJ oldFont = SelectObject(dc, paneFont_);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  for (unsigned pane = 0; pane < StatusPanes::kPaneCount; ++pane) {
    const std::string& text = panes_->Text(pane);
    if (text.empty())
      continue;
    SetTextColor(dc, StatusPanes::PaneColour(pane));
    RECT r = ToRect(panes_->PaneRect(pane));
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE);
  }
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

void CSkinDialog::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(window_, &paint);
  PaintSkin(dc);
  EndPaint(window_, &paint);
}

void CSkinDialog::OnSize(UINT, int, int height) {
  if (height > 0)
    ReadClientRect();
}

bool CSkinDialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

bool CSkinDialog::OnCommand(int id, int, HWND) {
  if (id == IDOK || id == IDCANCEL) {
    EndDialog(id);
    return true;
  }
  return false;
}

void CSkinDialog::OnTimer(UINT_PTR) {}

void CSkinDialog::OnClose() {
  EndDialog(IDCANCEL);
}

void CSkinDialog::OnDestroy() {}

INT_PTR CALLBACK CSkinDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CSkinDialog*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    self->window_ = window;
    self->DoDataExchange();
    return self->OnInitDialog();
  }
  auto* self = reinterpret_cast<CSkinDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (self == nullptr)
    return FALSE;
  const INT_PTR handled = self->Dispatch(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, DWLP_USER, 0);
    self->window_ = nullptr;
  }
  return handled;
}

INT_PTR CSkinDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (OnMessage(message, wParam, lParam, result)) {
    // A few messages are answered by the dialog procedure's own return value.
    if (message == WM_QUERYDRAGICON ||
        (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC))
      return static_cast<INT_PTR>(result);
    SetWindowLongPtrW(window_, DWLP_MSGRESULT, result);
    return TRUE;
  }
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return TRUE;
    case WM_ERASEBKGND:
      // Nothing is erased: the painting covers the whole client area, so the skin never
      // flickers.
      SetWindowLongPtrW(window_, DWLP_MSGRESULT, 0);
      return TRUE;
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return FALSE;
    case WM_DRAWITEM: {
      // Owner-drawn buttons are asked to draw through their dialog; each draws itself.
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (CBitmapBtn* button = CBitmapBtn::FromHandle(item->hwndItem)) {
        button->DrawItem(*item);
        return TRUE;
      }
      return FALSE;
    }
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE
                                                                                       : FALSE;
    case WM_TIMER:
      OnTimer(wParam);
      return TRUE;
    case WM_CLOSE:
      OnClose();
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return FALSE;
    default:
      return FALSE;
  }
}
