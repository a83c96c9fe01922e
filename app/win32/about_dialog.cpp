#include "app/win32/about_dialog.h"

#include "app/win32/resource_ids.h"
#include "app/win32/support_library.h"

namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);

struct AboutBox {
  ProgramLinks links;
  OpenAddress open;
  bool modal = false;
  HFONT smallFont = nullptr;
};

// A hidden control's rectangle in the dialog's client coordinates.
RECT ControlRect(HWND dialog, int id) {
  RECT rect{};
  HWND control = GetDlgItem(dialog, id);
  if (control != nullptr && GetWindowRect(control, &rect))
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The link under a client point: its control number, or 0.
int LinkAt(HWND dialog, POINT point) {
  for (const int id : {IDC_ABOUT_WEBSITE_LINK, IDC_ABOUT_CONTACT_LINK}) {
    const RECT rect = ControlRect(dialog, id);
    if (PtInRect(&rect, point))
      return id;
  }
  return 0;
}

void OnInit(HWND dialog, AboutBox& box) {
  SetDlgItemTextA(dialog, IDC_ABOUT_WEBSITE_LINK, DisplayAddress(box.links.website).c_str());
  SetDlgItemTextA(dialog, IDC_ABOUT_CONTACT_LINK, DisplayAddress(box.links.support).c_str());
  box.smallFont = CreateFontA(11, 5, 0, 0, FW_EXTRALIGHT, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_DONTCARE, nullptr);
  for (const int id : {IDC_ABOUT_NOTICE_COPYING, IDC_ABOUT_NOTICE_TRADEMARK})
    SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(box.smallFont), FALSE);
}

void PaintLinks(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  const HGDIOBJ oldFont =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  SetTextColor(dc, kLinkColour);
  SetBkMode(dc, TRANSPARENT);
  for (const int id : {IDC_ABOUT_WEBSITE_LINK, IDC_ABOUT_CONTACT_LINK}) {
    char text[256];
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    RECT rect = ControlRect(dialog, id);
    DrawTextA(dc, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  EndPaint(dialog, &paint);
}

void Close(HWND dialog, const AboutBox& box, INT_PTR result) {
  if (box.modal)
    EndDialog(dialog, result);
  else
    DestroyWindow(dialog);
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* box = reinterpret_cast<AboutBox*>(lParam);
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    OnInit(dialog, *box);
    return TRUE;
  }
  auto* box = reinterpret_cast<AboutBox*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (box == nullptr)
    return FALSE;
  switch (message) {
    case WM_PAINT:
      PaintLinks(dialog);
      return TRUE;
    case WM_SETCURSOR: {
      POINT point;
      GetCursorPos(&point);
      ScreenToClient(dialog, &point);
      if (reinterpret_cast<HWND>(wParam) != dialog || LinkAt(dialog, point) == 0)
        return FALSE;
      SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_LBUTTONDOWN: {
      const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      const int link = LinkAt(dialog, point);
      if (link == IDC_ABOUT_WEBSITE_LINK)
        box->open(box->links.website);
      else if (link == IDC_ABOUT_CONTACT_LINK)
        box->open(box->links.support);
      return link != 0;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        Close(dialog, *box, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_NCDESTROY:
      SetWindowLongPtrA(dialog, DWLP_USER, 0);
      if (box->smallFont != nullptr)
        DeleteObject(box->smallFont);
      if (!box->modal)
        delete box;
      return FALSE;
    default:
      return FALSE;
  }
}

void OpenIfWeb(const std::string& address) {
  OpenWebAddress(address);
}

}  // namespace

void ShowAboutBox(HWND owner, const ProgramLinks& links) {
  AboutBox box{links, OpenIfWeb, true, nullptr};
  DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUT), owner, AboutProc,
                  reinterpret_cast<LPARAM>(&box));
}

HWND CreateAboutBox(HWND owner, const ProgramLinks& links, OpenAddress open) {
  auto* box = new AboutBox{links, std::move(open), false, nullptr};
  HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUT), owner,
                                   AboutProc, reinterpret_cast<LPARAM>(box));
  if (dialog == nullptr)
    delete box;
  return dialog;
}
