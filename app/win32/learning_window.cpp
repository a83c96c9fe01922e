#include "app/win32/learning_window.h"

#include <algorithm>
#include <string>

#include "app/win32/resource_ids.h"
#include "app/win32/skin_bitmaps.h"
#include "platform/win32/window_dpi.h"

namespace {

constexpr wchar_t kClassName[] = L"TavloLearningWindow";
constexpr UINT_PTR kTickTimer = 1;
// The skin's colours: the main window's dark wood and its peach buttons.
constexpr COLORREF kBackground = RGB(58, 36, 20);
constexpr COLORREF kText = RGB(250, 236, 212);
constexpr COLORREF kButtonFace = RGB(247, 190, 140);
constexpr COLORREF kButtonText = RGB(60, 30, 10);
constexpr COLORREF kButtonGrey = RGB(150, 135, 120);
constexpr COLORREF kProposed = RGB(80, 200, 90);
constexpr COLORREF kProgressFill = RGB(255, 150, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);

std::wstring Wide(const std::string& text) {
  if (text.empty())
    return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Frame(HDC dc, const RECT& rect, COLORREF colour, int width) {
  const HPEN pen = CreatePen(PS_SOLID, width, colour);
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

void PaintPicture(HDC dc, const RECT& rect, const RgbImage& picture) {
  const HBITMAP bitmap = CreateBitmapOfPicture(picture);
  if (bitmap == nullptr)
    return;
  const HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ oldBitmap = SelectObject(source, bitmap);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source, 0, 0,
             picture.width, picture.height, SRCCOPY);
  SelectObject(source, oldBitmap);
  DeleteDC(source);
  DeleteObject(bitmap);
  // A cross at the middle: the place proposed.
  const int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
  const HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 255));
  const HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x - 8, y, nullptr);
  LineTo(dc, x + 9, y);
  MoveToEx(dc, x, y - 8, nullptr);
  LineTo(dc, x, y + 9);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// The shape's glyphs side by side, black on white, each pixel a square as large as fits.
void PaintShape(HDC dc, const RECT& rect, const Shape& shape) {
  Fill(dc, rect, kPaper);
  int columns = 0, rows = 0;
  for (const GlyphImage& glyph : shape.glyphs) {
    rows = std::max(rows, static_cast<int>(glyph.rows.size()));
    columns += (glyph.rows.empty() ? 0 : static_cast<int>(glyph.rows[0].size())) + 2;
  }
  if (columns == 0 || rows == 0)
    return;
  const int cell = std::max<int>(
      1, std::min((rect.right - rect.left - 8) / columns, (rect.bottom - rect.top - 8) / rows));
  int left = rect.left + 4;
  for (const GlyphImage& glyph : shape.glyphs) {
    for (std::size_t y = 0; y < glyph.rows.size(); ++y)
      for (std::size_t x = 0; x < glyph.rows[y].size(); ++x)
        if (glyph.rows[y][x]) {
          const RECT pixel{
              left + static_cast<int>(x) * cell, rect.top + 4 + static_cast<int>(y) * cell,
              left + static_cast<int>(x + 1) * cell, rect.top + 4 + static_cast<int>(y + 1) * cell};
          Fill(dc, pixel, RGB(0, 0, 0));
        }
    left += ((glyph.rows.empty() ? 0 : static_cast<int>(glyph.rows[0].size())) + 2) * cell;
  }
}

}  // namespace

LearningWindow::LearningWindow(HWND owner, const LearningForm::Parts& parts) : form_(parts) {
  static const ATOM registered = [] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.lpfnWndProc = WindowProc;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    type.lpszClassName = kClassName;
    return RegisterClassExW(&type);
  }();
  if (registered == 0)
    return;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  window_ =
      CreateWindowExW(0, kClassName, Wide(LearningForm::kTitle).c_str(), style, CW_USEDEFAULT,
                      CW_USEDEFAULT, 100, 100, owner, nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr)
    return;
  RECT frame{0, 0, MulDiv(LearningForm::kWidth, Dpi(), 96),
             MulDiv(LearningForm::kHeight, Dpi(), 96)};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  // Beside the main window, on its right.
  RECT ownerRect{};
  GetWindowRect(owner, &ownerRect);
  SetWindowPos(window_, nullptr, ownerRect.right + 4, ownerRect.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER);
  text_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 0, 0, window_,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_LEARNING_TEXT)),
                          GetModuleHandleW(nullptr), nullptr);
  font_ = CreateFontW(-MulDiv(13, Dpi(), 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  SetTimer(window_, kTickTimer, LearningForm::kTickMs, nullptr);
  ShowWindow(window_, SW_SHOWNORMAL);
  Refresh();
}

LearningWindow::~LearningWindow() {
  if (Open())
    DestroyWindow(window_);
  if (font_ != nullptr)
    DeleteObject(font_);
}

int LearningWindow::Dpi() const {
  return std::max(96, DpiOfWindow(window_));
}

RECT LearningWindow::Scaled(const Rect& rect) const {
  const int dpi = Dpi();
  return {MulDiv(rect.left, dpi, 96), MulDiv(rect.top, dpi, 96), MulDiv(rect.right + 1, dpi, 96),
          MulDiv(rect.bottom + 1, dpi, 96)};
}

LRESULT CALLBACK LearningWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<LearningWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || self->window_ != window)
    return DefWindowProcW(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT LearningWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kTickTimer) {
        form_.Tick();
        Refresh();
      }
      return 0;
    case WM_LBUTTONUP:
      Click({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window_, &paint);
      RECT client{};
      GetClientRect(window_, &client);
      // Drawn off screen first: the window repaints every tick.
      const HDC memory = CreateCompatibleDC(dc);
      const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      const HGDIOBJ old = SelectObject(memory, bitmap);
      Fill(memory, client, kBackground);
      Paint(memory);
      BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteObject(bitmap);
      DeleteDC(memory);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_CLOSE:
      form_.Press(LearningForm::kClose);
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      KillTimer(window_, kTickTimer);
      window_ = nullptr;
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void LearningWindow::Refresh() {
  if (!Open())
    return;
  if (form_.Closed()) {
    DestroyWindow(window_);
    return;
  }
  // Each button with its centre in client pixels, and the emblem's place proposed on the screen.
  std::string texts;
  for (const FormItem& item : form_.Items()) {
    if (item.text.empty())
      continue;
    if (item.kind != FormItemKind::kButton) {
      texts += item.text + "\n";
      continue;
    }
    const RECT rect = Scaled(item.rect);
    texts += "[" + item.text + "@" + std::to_string((rect.left + rect.right) / 2) + "," +
             std::to_string((rect.top + rect.bottom) / 2) + (item.enabled ? "" : ",grey") + "]\n";
  }
  RECT game{};
  if (const std::optional<Point> emblem = form_.ProposedOrigin();
      emblem && form_.Watch() &&
      GetWindowRect(reinterpret_cast<HWND>(form_.Watch()->Game()), &game))
    texts += "emblem proposed at " + std::to_string(game.left + emblem->x) + "," +
             std::to_string(game.top + emblem->y) + "\n";
  SetWindowTextW(text_, Wide(texts).c_str());
  InvalidateRect(window_, nullptr, FALSE);
}

void LearningWindow::Click(POINT at) {
  const int dpi = Dpi();
  const Point page{MulDiv(at.x, 96, dpi), MulDiv(at.y, 96, dpi)};
  for (const FormItem& item : form_.Items())
    if (item.kind == FormItemKind::kButton && item.enabled && page.x >= item.rect.left &&
        page.x <= item.rect.right && page.y >= item.rect.top && page.y <= item.rect.bottom) {
      form_.Press(item.id);
      Refresh();
      return;
    }
}

void LearningWindow::Paint(HDC dc) const {
  const HGDIOBJ oldFont = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  for (const FormItem& item : form_.Items()) {
    RECT rect = Scaled(item.rect);
    const std::wstring text = Wide(item.text);
    switch (item.kind) {
      case FormItemKind::kText:
        SetTextColor(dc, kText);
        DrawTextW(dc, text.c_str(), -1, &rect, DT_WORDBREAK | DT_NOPREFIX);
        break;
      case FormItemKind::kButton:
        Fill(dc, rect, item.enabled ? kButtonFace : kButtonGrey);
        if (item.marked)
          Frame(dc, rect, kProposed, 3);
        SetTextColor(dc, kButtonText);
        DrawTextW(dc, text.c_str(), -1, &rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        break;
      case FormItemKind::kProgress: {
        Frame(dc, rect, kText, 1);
        RECT done = rect;
        done.right = rect.left + (rect.right - rect.left) * item.percent / 100;
        Fill(dc, done, kProgressFill);
        break;
      }
      case FormItemKind::kShape:
        if (item.shape)
          PaintShape(dc, rect, *item.shape);
        break;
      case FormItemKind::kPicture:
        PaintPicture(dc, rect, item.picture);
        break;
    }
  }
  SelectObject(dc, oldFont);
}
