#include "reftable/win32/table_window.h"

#include <algorithm>
#include <cstdint>

#include "platform/win32/window_dpi.h"
#include "reftable/screens/page_frame.h"

namespace {

constexpr char kFrameClass[] = "Chrome_WidgetWin_1";
constexpr char kPageClass[] = "Chrome_RenderWidgetHostHWND";
constexpr UINT_PTR kClockTimer = 1;
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
// What a browser shows beside a page narrower than its window.
constexpr COLORREF kBeyondPage = RGB(255, 255, 255);

COLORREF Ref(Colour c) {
  return RGB(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void RegisterOnce(const char* name, WNDPROC proc, UINT style) {
  WNDCLASSA existing;
  if (GetClassInfoA(GetModuleHandleA(nullptr), name, &existing))
    return;
  WNDCLASSA windowClass{};
  windowClass.style = style;
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  RegisterClassA(&windowClass);
}

template <typename Owner>
Owner* OwnerOf(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return owner;
  }
  return reinterpret_cast<Owner*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

Point PointOf(LPARAM at) {
  return {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
}

// The outer size of a window whose client area is `client`, at the window's DPI where the
// system can say (Windows 10), else at the system's.
SIZE OuterSize(SIZE client, DWORD style, int dpi) {
  using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("user32.dll"), "AdjustWindowRectExForDpi")));
  RECT outer{0, 0, client.cx, client.cy};
  if (!adjustForDpi || !adjustForDpi(&outer, style, FALSE, 0, static_cast<UINT>(dpi)))
    AdjustWindowRectEx(&outer, style, FALSE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// The client area that shows the whole page at the scale, below the browser's bar.
SIZE ClientFor(PageSize page, GameScale scale) {
  const Point offset = BrowserPageOffset(scale);
  return {scale.Length(page.width) + 2 * offset.x, scale.Length(page.height) + offset.y + 1};
}

}  // namespace

std::uint32_t TableWindow::TimerClock::NowTick() const {
  return GetTickCount();
}

void TableWindow::TimerClock::RunAt(std::uint32_t tick, std::function<void()> task) {
  due_.emplace(tick, std::move(task));
  Arm();
}

void TableWindow::TimerClock::Arm() {
  if (!owner_.window_)
    return;
  if (due_.empty()) {
    KillTimer(owner_.window_, kClockTimer);
    return;
  }
  const auto wait = static_cast<std::int32_t>(due_.begin()->first - NowTick());
  SetTimer(owner_.window_, kClockTimer, static_cast<UINT>(std::max(wait, 1)), nullptr);
}

void TableWindow::TimerClock::RunDue() {
  while (!due_.empty() && static_cast<std::int32_t>(due_.begin()->first - NowTick()) <= 0) {
    const std::function<void()> task = std::move(due_.begin()->second);
    due_.erase(due_.begin());
    task();
  }
  Arm();
}

TableWindow::TableWindow(GinGame& game, TablePlayer& opponent, const TableOptions& options,
                         POINT topLeft)
    : clock_(*this), model_(clock_, game, opponent, options) {
  RegisterOnce(kFrameClass, FrameProc, 0);
  // Double clicks are the table's language: a card is thrown with one.
  RegisterOnce(kPageClass, PageProc, CS_DBLCLKS);
  // Made at 100 %, then sized for the DPI of the monitor it came up on, which only the window
  // can tell.
  const PageSize page = model_.Size();
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const SIZE natural = OuterSize(ClientFor(page, {}), style, GameScale::kNaturalDpi);
  window_ = CreateWindowExA(0, kFrameClass, kTitle, style, topLeft.x, topLeft.y, natural.cx,
                            natural.cy, nullptr, nullptr, GetModuleHandleA(nullptr), this);
  scale_ = {DpiOfWindow(window_)};
  if (!scale_.IsNatural()) {
    const SIZE outer = OuterSize(ClientFor(page, scale_), style, scale_.dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const Point offset = BrowserPageOffset(scale_);
  page_ = CreateWindowExA(0, kPageClass, "", WS_CHILD | WS_VISIBLE, offset.x, offset.y,
                          scale_.Length(page.width), scale_.Length(page.height), window_, nullptr,
                          GetModuleHandleA(nullptr), this);
  LayOutPage();
  Refresh();
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  clock_.Arm();
}

TableWindow::~TableWindow() {
  if (window_) {
    SetWindowLongPtrA(page_, GWLP_USERDATA, 0);
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

LRESULT CALLBACK TableWindow::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TableWindow* owner = OwnerOf<TableWindow>(window, message, lParam);
  if (!owner || !owner->window_)
    return DefWindowProcA(window, message, wParam, lParam);
  return owner->OnFrame(message, wParam, lParam);
}

LRESULT CALLBACK TableWindow::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TableWindow* owner = OwnerOf<TableWindow>(window, message, lParam);
  if (!owner || !owner->page_)
    return DefWindowProcA(window, message, wParam, lParam);
  return owner->OnPage(message, wParam, lParam);
}

LRESULT TableWindow::OnFrame(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers the bar whole; the page child paints itself
    case WM_PAINT:
      PaintFrame();
      return 0;
    case WM_SIZE:
      LayOutPage();
      return 0;
    case WM_DPICHANGED:
      FollowDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_TIMER:
      if (wParam == kClockTimer) {
        clock_.RunDue();
        Refresh();
      }
      return 0;
    case WM_KEYDOWN:
      // Ctrl+0 puts a browser's zoom back to 100 %; the page here is never zoomed.
      if (wParam == '0' && GetKeyState(VK_CONTROL) < 0)
        return 0;
      break;
    case WM_DESTROY:
      window_ = nullptr;
      page_ = nullptr;
      if (onClosed)
        onClosed();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT TableWindow::OnPage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintPage();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus(window_);
      Click(lParam, message == WM_LBUTTONDBLCLK, true);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      Click(lParam, message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK, false);
      return 0;
    case WM_MOUSEMOVE:
      PointerAt(lParam);
      return 0;
    case WM_MOUSELEAVE:
      tracking_ = false;
      model_.PointerAt(std::nullopt);
      Refresh();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(page_, message, wParam, lParam);
}

// The page area follows the window, as a browser's does, below a bar as tall as the scale makes
// it; the page keeps its layout.
void TableWindow::LayOutPage() {
  if (!page_)
    return;
  RECT client;
  GetClientRect(window_, &client);
  const Point offset = BrowserPageOffset(scale_);
  MoveWindow(page_, offset.x, offset.y, std::max<int>(client.right - 2 * offset.x, 0),
             std::max<int>(client.bottom - offset.y - 1, 0), TRUE);
  InvalidateRect(window_, nullptr, FALSE);
}

// On a monitor of another DPI the window takes the rectangle the system proposes and draws
// everything anew at the new scale.
void TableWindow::FollowDpi(int dpi, const RECT& proposed) {
  scale_ = {dpi > 0 ? dpi : GameScale::kNaturalDpi};
  bits_.clear();
  SetWindowPos(window_, nullptr, proposed.left, proposed.top, proposed.right - proposed.left,
               proposed.bottom - proposed.top, SWP_NOZORDER | SWP_NOACTIVATE);
  LayOutPage();
  InvalidateRect(page_, nullptr, FALSE);
}

// The page pixel under a point of the page child, at the scale the page is drawn at.
Point TableWindow::PagePoint(LPARAM at) const {
  const Point inPage = PointOf(at);
  return {scale_.PagePixel(inPage.x), scale_.PagePixel(inPage.y)};
}

void TableWindow::Click(LPARAM at, bool doubleClick, bool primary) {
  model_.PointerAt(PagePoint(at));
  model_.Click({PagePoint(at), doubleClick, primary});
  Refresh();
}

void TableWindow::PointerAt(LPARAM at) {
  if (!tracking_) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, page_, 0};
    tracking_ = TrackMouseEvent(&track) != FALSE;
  }
  model_.PointerAt(PagePoint(at));
  Refresh();
}

// The page's text names the screen it shows ("card-table", "hand-result"), for test drivers.
void TableWindow::Refresh() {
  if (!page_)
    return;
  const std::string screen = ScreenName(model_.Screen());
  if (screen != shownScreen_) {
    shownScreen_ = screen;
    SetWindowTextA(page_, screen.c_str());
  }
  if (model_.Stamp() != shownStamp_)
    InvalidateRect(page_, nullptr, FALSE);
}

// A tab with the page's title and an address bar, in the browser's light grey, at the scale.
void TableWindow::PaintFrame() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);
  const GameScale& s = scale_;
  const HBRUSH bar = CreateSolidBrush(Ref(kBrowserBar));
  const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  const HBRUSH edge = CreateSolidBrush(RGB(160, 164, 170));
  FillRect(dc, &client, bar);
  RECT tab{s.Length(12), s.Length(6), s.Length(252), s.Length(38)};
  FillRect(dc, &tab, white);
  RECT address{s.Length(90), s.Length(44),
               std::max<LONG>(client.right - s.Length(90), s.Length(200)), s.Length(72)};
  FillRect(dc, &address, white);
  FrameRect(dc, &address, edge);
  const int pageTop = BrowserPageOffset(s).y;
  RECT frameLine{0, pageTop - 1, client.right, pageTop};
  FillRect(dc, &frameLine, edge);
  // The bar's text grows with the scale, as a browser's does.
  const HFONT font = CreateFontA(-s.Length(13), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Segoe UI");
  const HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(32, 33, 36));
  RECT tabText{tab.left + s.Length(12), tab.top, tab.right - s.Length(8), tab.bottom};
  DrawTextA(dc, "Gin Rummy - Ruru Games", -1, &tabText,
            DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  RECT addressText{address.left + s.Length(12), address.top, address.right - s.Length(8),
                   address.bottom};
  DrawTextA(dc, "games.ruru.example/gin-rummy", -1, &addressText,
            DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  SelectObject(dc, oldFont);
  DeleteObject(font);
  DeleteObject(bar);
  DeleteObject(white);
  DeleteObject(edge);
  EndPaint(window_, &paint);
}

// The page as one device-independent bitmap at the window's scale, redrawn from the model only
// when its stamp moved on or the scale changed; beyond the page's own size the window shows the
// browser's white.
void TableWindow::PaintPage() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(page_, &paint);
  const std::uint64_t stamp = model_.Stamp();
  if (stamp != shownStamp_ || bits_.empty()) {
    RgbImage page;
    model_.Paint(page);
    page = PageAtScale(page, scale_);
    bitsWidth_ = page.width;
    bitsHeight_ = page.height;
    bits_.resize(page.pixels.size());
    std::transform(page.pixels.begin(), page.pixels.end(), bits_.begin(),
                   [](Colour c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); });
    shownStamp_ = stamp;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = bitsWidth_;
  info.bmiHeader.biHeight = -bitsHeight_;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, bitsWidth_, bitsHeight_, 0, 0, 0, bitsHeight_, bits_.data(), &info,
                    DIB_RGB_COLORS);
  RECT client;
  GetClientRect(page_, &client);
  const HBRUSH beyond = CreateSolidBrush(kBeyondPage);
  const RECT right{bitsWidth_, 0, client.right, client.bottom};
  const RECT below{0, bitsHeight_, std::min<LONG>(client.right, bitsWidth_), client.bottom};
  if (right.left < right.right)
    FillRect(dc, &right, beyond);
  if (below.top < below.bottom)
    FillRect(dc, &below, beyond);
  DeleteObject(beyond);
  EndPaint(page_, &paint);
}
