#include "app/win32/check_box_focus.h"

#include <string>

namespace {

bool IsCheckBoxOrRadio(HWND control) {
  char name[16] = "";
  GetClassNameA(control, name, sizeof name);
  if (lstrcmpiA(name, "Button") != 0)
    return false;
  switch (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

SIZE LabelExtent(HWND control) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(control, text.data(), text.size())));
  SIZE extent{0, 0};
  const HDC dc = GetDC(control);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return extent;
}

// The box or circle the control draws at its left; its label starts a few pixels after it.
int MarkWidth() {
  return GetSystemMetrics(SM_CXMENUCHECK);
}

BOOL CALLBACK Fit(HWND control, LPARAM) {
  // The dialog itself is not shown yet while it starts: the control's own style says.
  if (!(GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) || !IsCheckBoxOrRadio(control))
    return TRUE;
  const SIZE label = LabelExtent(control);
  if (label.cx == 0)
    return TRUE;
  // After the mark, a gap of half of it (more than any style leaves), the label, and the focus
  // line with a pixel of air on each side; above and below, the same air and line.
  const int width = MarkWidth() + MarkWidth() / 2 + label.cx + 4;
  const int height = label.cy + 4;
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  const int top = r.top + (r.bottom - r.top - height) / 2;
  SetWindowPos(control, nullptr, r.left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

}  // namespace

void FitCheckBoxesToLabels(HWND dialog) {
  EnumChildWindows(dialog, Fit, 0);
}

LRESULT CheckBoxCustomDraw(const NMCUSTOMDRAW& draw) {
  const HWND control = draw.hdr.hwndFrom;
  if (!IsCheckBoxOrRadio(control) || !(draw.uItemState & CDIS_FOCUS))
    return CDRF_DODEFAULT;
  if (draw.dwDrawStage == CDDS_PREPAINT)
    return CDRF_NOTIFYPOSTPAINT | CDRF_SKIPPOSTPAINT;
  const bool cuesHidden = SendMessageA(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS;
  if (draw.dwDrawStage == CDDS_POSTPAINT && !cuesHidden) {
    // From just past the mark to the control's edges, which FitCheckBoxesToLabels has put a
    // pixel of air beyond the label's cell.
    RECT box = draw.rc;
    box.left += MarkWidth() + 1;
    DrawFocusRect(draw.hdc, &box);
  }
  return CDRF_DODEFAULT;
}
