#pragma once

#include <cstdint>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "base/rgb_image.h"
#include "reftable/artwork/table_look.h"

// The site's page as the browser shows it: the 848 × 600 page of the game site, whose frame
// carries the house button at its right edge; or a taller 848 × 900 page without that frame,
// which leaves room above the card table for the questions the game asks over it.
enum class PageLayout { kSite, kTall };

inline constexpr int kPageWidth = 848;

struct PageSize {
  int width = 0;
  int height = 0;
};

PageSize PageSizeOf(PageLayout layout);

// A blank page: the site's dark backdrop with its frame (site layout) or its header (tall).
RgbImage BlankPage(PageLayout layout);

// The blank page with the card table on it in the look, `cloth` the felt's area: what the card
// table and the screens between hands draw the rest over. The felt costs most of a frame, and a
// table redraws its screen after every move, so the few last drawn are kept.
RgbImage TablePage(PageLayout layout, const Rect& cloth, std::uint32_t feltSeed, TableLook look);

// The house button's top-left corner on the site layout's frame.
inline constexpr Point kHouseTopLeft{812, 16};
// Where the frame's bar begins; the games draw left of it.
inline constexpr int kFrameBarLeft = kPageWidth - 52;

// The page in a browser window, as a screenshot of the game window shows it: below the tab strip
// and address bar, inside a one-pixel frame.
inline constexpr Point kBrowserPageOffset{1, 80};
inline constexpr Colour kBrowserBar = MakeColour(222, 225, 230);
// At a display's scale the browser's bars grow with it and its one-pixel frame stays one pixel.
inline Point BrowserPageOffset(GameScale scale) {
  return {kBrowserPageOffset.x, scale.Length(kBrowserPageOffset.y)};
}
// The page as the browser shows a game canvas that ignores the device pixel ratio: the page at
// 100 % enlarged by bilinear filtering to its length at the scale. At 100 % the page itself.
RgbImage PageAtScale(const RgbImage& page, GameScale scale);
// The page at the scale drawn into a browser window's surface of any size: the bar's grey
// everywhere the page does not reach, the page cut off where the window ends.
void DrawInBrowserWindow(RgbImage& window, const RgbImage& page, GameScale scale);
// A browser window just large enough for the page at the scale.
RgbImage InBrowserWindow(const RgbImage& page, GameScale scale = {});

// A button takes clicks a little beyond its face, as the site's buttons do.
inline constexpr int kButtonReach = 3;
inline Rect ButtonHitArea(const Rect& face) {
  return {face.left - kButtonReach, face.top - kButtonReach, face.right + kButtonReach,
          face.bottom + kButtonReach};
}

// Darkens the whole page under a modal dialog, the frame and its house included.
void DimPage(RgbImage& page);
