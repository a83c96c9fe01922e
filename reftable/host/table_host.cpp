#include "reftable/host/table_host.h"

TableOptions TableHost::ModelOptions(const Options& options) {
  TableOptions model;
  model.layout = options.layout;
  model.look = options.look;
  model.feltSeed = options.feltSeed;
  model.darkRed = options.darkRed;
  model.opponentThinkMs = options.opponentThinkMs;
  model.inviteFirst = options.inviteFirst;
  model.moreTimeAfterMs = options.moreTimeAfterMs;
  return model;
}

TableHost::TableHost(SimDesktop& desktop, GinGame& game, TablePlayer& opponent,
                     const Options& options)
    : desktop_(desktop),
      options_(options),
      clock_(desktop),
      model_(clock_, game, opponent, ModelOptions(options)) {
  // The window is made at 100 %, then sized for the scale of the monitor it came up on, as a
  // browser does.
  const PageGeometry page = CardTablePage(options.layout);
  const Point at = options.screenTopLeft;
  const auto outerAt = [at, &page](GameScale scale) {
    const Point offset = BrowserPageOffset(scale);
    return Rect{at.x, at.y, at.x + scale.Length(page.width) + 2 * offset.x,
                at.y + scale.Length(page.height) + offset.y + 1};
  };
  window_ = desktop.CreateWindow({"Chrome_WidgetWin_1", "Ruru Gin Rummy", outerAt(GameScale{})});
  const GameScale scale = Scale();
  if (!scale.IsNatural())
    desktop.MoveWindow(window_, outerAt(scale));
  const Point offset = BrowserPageOffset(scale);
  page_ = desktop.CreateWindow(
      {"Chrome_RenderWidgetHostHWND",
       "",
       {at.x + offset.x, at.y + offset.y, at.x + offset.x + scale.Length(page.width),
        at.y + offset.y + scale.Length(page.height)},
       window_});
  desktop.SetPainter(
      window_, [this](RgbImage& surface) { Paint(surface); },
      [this] {
        ShowPointer();
        // A move to a monitor of another DPI changes every pixel though the page stays the same.
        return model_.Stamp() ^ static_cast<std::uint64_t>(Scale().dpi) << 48;
      });
  desktop.SetClickHandler(window_, [this](const SimClick& click) { OnClick(click); });
  desktop.SetResizeHandler(window_, [this] { FollowWindowSize(); });
  desktop.SetDpiHandler(window_, [this](int oldDpi, int newDpi) { FollowDpi(oldDpi, newDpi); });
  desktop.SetForegroundWindow(window_);
}

Point TableHost::Origin() const {
  const GameScale scale = Scale();
  const Point origin = CardTablePage(options_.layout).origin;
  const Point offset = BrowserPageOffset(scale);
  return {offset.x + scale.Length(origin.x), offset.y + scale.Length(origin.y)};
}

// The page follows the window, as a browser's page area does: a resized window shows more or
// less of the page, which keeps its layout; below a bar as tall as the window's scale makes it.
void TableHost::FollowWindowSize() {
  Rect outer, page;
  if (!desktop_.WindowRect(window_, outer) || !desktop_.WindowRect(page_, page))
    return;
  const Point offset = BrowserPageOffset(Scale());
  const Rect wanted{outer.left + offset.x, outer.top + offset.y, outer.right - offset.x,
                    outer.bottom - 1};
  if (!(wanted == page))
    desktop_.MoveWindow(page_, wanted);
}

// A browser on a monitor of another DPI takes the size the system proposes, the old one scaled
// by the ratio of the DPIs, and lays its page out below a bar of the new height.
void TableHost::FollowDpi(int oldDpi, int newDpi) {
  Rect outer;
  if (followingDpi_ || oldDpi <= 0 || !desktop_.WindowRect(window_, outer))
    return;
  const auto scaled = [oldDpi, newDpi](int length) {
    return static_cast<int>((std::int64_t{2} * length * newDpi + oldDpi) / (2 * oldDpi));
  };
  // The bigger window may lie mostly on yet another monitor: it stays at the size it was given.
  followingDpi_ = true;
  desktop_.ResizeWindow(window_, scaled(outer.right - outer.left),
                        scaled(outer.bottom - outer.top));
  followingDpi_ = false;
  FollowWindowSize();
}

// The page pixel under a point of the window, at the scale the window draws at.
Point TableHost::PagePoint(Point inWindow) const {
  const GameScale scale = Scale();
  const Point offset = BrowserPageOffset(scale);
  return {scale.PagePixel(inWindow.x - offset.x), scale.PagePixel(inWindow.y - offset.y)};
}

// The site lights the button under the pointer; the pointer is wherever the desktop's cursor is.
void TableHost::ShowPointer() {
  Rect outer;
  if (!desktop_.WindowRect(window_, outer)) {
    model_.PointerAt(std::nullopt);
    return;
  }
  const Point screen = desktop_.CursorPos();
  model_.PointerAt(PagePoint({screen.x - outer.left, screen.y - outer.top}));
}

void TableHost::Paint(RgbImage& surface) {
  ShowPointer();
  RgbImage page;
  model_.Paint(page);
  DrawInBrowserWindow(surface, page, Scale());
}

void TableHost::OnClick(const SimClick& click) {
  model_.Click({PagePoint(click.point), click.doubleClick, click.button == SimButton::kPrimary});
}
