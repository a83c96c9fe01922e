#include "reftable/host/table_host.h"

#include <algorithm>

TableOptions TableHost::ModelOptions(const Options& options) {
  TableOptions model;
  model.layout = options.layout;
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
  const PageGeometry page = CardTablePage(options.layout);
  const Point at = options.screenTopLeft;
  window_ = desktop.CreateWindow({"Chrome_WidgetWin_1",
                                  "Ruru Gin Rummy",
                                  {at.x, at.y, at.x + page.width + 2 * kPageOffset.x,
                                   at.y + page.height + kPageOffset.y + 1}});
  page_ =
      desktop.CreateWindow({"Chrome_RenderWidgetHostHWND",
                            "",
                            {at.x + kPageOffset.x, at.y + kPageOffset.y,
                             at.x + kPageOffset.x + page.width, at.y + kPageOffset.y + page.height},
                            window_});
  desktop.SetPainter(
      window_, [this](RgbImage& surface) { Paint(surface); },
      [this] {
        ShowPointer();
        return model_.Stamp();
      });
  desktop.SetClickHandler(window_, [this](const SimClick& click) { OnClick(click); });
  desktop.SetResizeHandler(window_, [this] { FollowWindowSize(); });
  desktop.SetForegroundWindow(window_);
}

Point TableHost::Origin() const {
  const Point origin = CardTablePage(options_.layout).origin;
  return {origin.x + kPageOffset.x, origin.y + kPageOffset.y};
}

// The page follows the window, as a browser's page area does: a resized window shows more or
// less of the page, which keeps its layout.
void TableHost::FollowWindowSize() {
  Rect outer, page;
  if (!desktop_.WindowRect(window_, outer) || !desktop_.WindowRect(page_, page))
    return;
  const Rect wanted{outer.left + kPageOffset.x, outer.top + kPageOffset.y,
                    outer.right - kPageOffset.x, outer.bottom - 1};
  if (!(wanted == page))
    desktop_.MoveWindow(page_, wanted);
}

// The site lights the button under the pointer; the pointer is wherever the desktop's cursor is.
void TableHost::ShowPointer() {
  Rect outer;
  if (!desktop_.WindowRect(window_, outer)) {
    model_.PointerAt(std::nullopt);
    return;
  }
  const Point screen = desktop_.CursorPos();
  model_.PointerAt(
      Point{screen.x - outer.left - kPageOffset.x, screen.y - outer.top - kPageOffset.y});
}

void TableHost::Paint(RgbImage& surface) {
  std::fill(surface.pixels.begin(), surface.pixels.end(), kBrowserBar);
  ShowPointer();
  RgbImage page;
  model_.Paint(page);
  const int width = std::min(page.width, surface.width - kPageOffset.x);
  const int height = std::min(page.height, surface.height - kPageOffset.y);
  for (int y = 0; y < height && width > 0; ++y) {
    const Colour* row = &page.pixels[static_cast<std::size_t>(y) * page.width];
    std::copy(row, row + width, &surface.At(kPageOffset.x, y + kPageOffset.y));
  }
}

void TableHost::OnClick(const SimClick& click) {
  model_.Click({{click.point.x - kPageOffset.x, click.point.y - kPageOffset.y},
                click.doubleClick,
                click.button == SimButton::kPrimary});
}
