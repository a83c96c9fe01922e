#include "reftable/screens/page_frame.h"

#include <algorithm>
#include <tuple>

#include "draw/bilinear_scale.h"
#include "draw/pixel_font.h"
#include "reftable/artwork/table_art.h"
#include "reftable/screens/drawn_pages.h"

namespace {

constexpr Colour kPageTop = MakeColour(32, 42, 52);
constexpr Colour kPageFoot = MakeColour(20, 27, 34);
constexpr Colour kBand = MakeColour(40, 50, 62);
constexpr Colour kBandEdge = MakeColour(62, 76, 92);

// The site's frame: a bar at the right edge with the house button and two small buttons.
void DrawSiteFrame(RgbImage& page) {
  const int bar = kFrameBarLeft;
  FillRect(page, {bar, 0, page.width - 1, page.height - 1}, kBand);
  FillRect(page, {bar, 0, bar, page.height - 1}, kBandEdge);
  DrawHouseIcon(page, kHouseTopLeft.x, kHouseTopLeft.y);
  DrawSiteIcon(page, kHouseTopLeft.x, kHouseTopLeft.y + 32, 0);
  DrawSiteIcon(page, kHouseTopLeft.x, kHouseTopLeft.y + 64, 1);
}

// The tall page's own header: the site's name on a dark band.
void DrawHeader(RgbImage& page) {
  FillRect(page, {0, 0, page.width - 1, 35}, kBand);
  FillRect(page, {0, 36, page.width - 1, 36}, kBandEdge);
  DrawLabel(page, 18, 14, "RURU GAMES", MakeColour(226, 232, 240));
}

}  // namespace

PageSize PageSizeOf(PageLayout layout) {
  return layout == PageLayout::kSite ? PageSize{kPageWidth, 600} : PageSize{kPageWidth, 900};
}

RgbImage BlankPage(PageLayout layout) {
  const PageSize size = PageSizeOf(layout);
  RgbImage page(size.width, size.height);
  FillVerticalGradient(page, {0, 0, page.width - 1, page.height - 1}, kPageTop, kPageFoot);
  if (layout == PageLayout::kSite)
    DrawSiteFrame(page);
  else
    DrawHeader(page);
  return page;
}

RgbImage TablePage(PageLayout layout, const Rect& cloth, std::uint32_t feltSeed, TableLook look) {
  using Key = std::tuple<PageLayout, int, int, int, int, std::uint32_t, TableLook>;
  static DrawnPages<Key> pages(6);  // three screens on both layouts
  return pages.Get({layout, cloth.left, cloth.top, cloth.right, cloth.bottom, feltSeed, look}, [&] {
    RgbImage page = BlankPage(layout);
    DrawTable(page, cloth, feltSeed, look);
    return page;
  });
}

RgbImage PageAtScale(const RgbImage& page, GameScale scale) {
  if (scale.IsNatural())
    return page;
  return ScaleBilinear(page, scale.Length(page.width), scale.Length(page.height));
}

void DrawInBrowserWindow(RgbImage& window, const RgbImage& page, GameScale scale) {
  std::fill(window.pixels.begin(), window.pixels.end(), kBrowserBar);
  // The table paints a frame at every change: at 100 % the page is drawn as it is, uncopied.
  RgbImage scaled;
  if (!scale.IsNatural())
    scaled = PageAtScale(page, scale);
  const RgbImage& shown = scale.IsNatural() ? page : scaled;
  const Point offset = BrowserPageOffset(scale);
  const int width = std::min(shown.width, window.width - offset.x);
  const int height = std::min(shown.height, window.height - offset.y);
  for (int y = 0; y < height && width > 0; ++y) {
    const Colour* row = &shown.pixels[static_cast<std::size_t>(y) * shown.width];
    std::copy(row, row + width, &window.At(offset.x, y + offset.y));
  }
}

RgbImage InBrowserWindow(const RgbImage& page, GameScale scale) {
  const Point offset = BrowserPageOffset(scale);
  RgbImage window(scale.Length(page.width) + 2 * offset.x,
                  scale.Length(page.height) + offset.y + 1);
  DrawInBrowserWindow(window, page, scale);
  return window;
}

void DimPage(RgbImage& page) {
  for (Colour& pixel : page.pixels)
    pixel = Scaled(pixel, 92);
}
