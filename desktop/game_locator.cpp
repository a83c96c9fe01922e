#include "desktop/game_locator.h"

#include <iterator>
#include <string>

#include "desktop/mouse_input.h"
#include "desktop/window_capture.h"

namespace {

constexpr int kZoomResetDelayMs = 3000;
constexpr int kFirstPaintMs = 1500;
constexpr int kPageWidth = 848, kPageHeight = 600;
constexpr int kLowestDpi = GameScale::kNaturalDpi / 2, kHighestDpi = GameScale::kNaturalDpi * 5;

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The anchors other than the stripe, in the order they are tried.
struct Anchor {
  int tolerance;
  int picture;
  int region;  // searched in this region (and near the last anchor)
  int kind;
};
constexpr Anchor kAnchors[] = {
    {20, 253, 1, 1}, {55, 250, 3, 2}, {35, 247, 1, 3}, {35, 157, 1, 5}, {35, 243, 1, 5},
};
constexpr int kNearLastAnchor = 7;

// The browsers' zoom levels other than 100 %, in percent, the likelier first, and the anchors
// looked for at each while the game is lost: the card table's rosette (with and without its
// glow) and the invitation's badge. A probe searches the whole window, its allowance for the
// picture's edges only (about 2 ms on a window at 100 %, 7 ms at 200 %): one every two
// seconds at most.
constexpr int kOtherZooms[] = {110, 125, 90, 150, 80, 75, 175, 67, 200, 50};
constexpr std::uint32_t kZoomProbePeriodMs = 2000;
constexpr int kZoomAnchors[] = {157, 243, 247};
constexpr int kZoomProbes = std::size(kOtherZooms) * std::size(kZoomAnchors);

}  // namespace

bool GameLocator::FindGameWindow() {
  GamePlace& place = parts_.place;
  place.SetWindow(parts_.finder.FindGameWindow(place.Origin().x, place.Origin().y));
  return place.Window() != kNoWindow;
}

bool GameLocator::LocateGame() {
  Platform& platform = parts_.platform;
  if (IsMouseButtonDown(platform))
    return originKnown_;

  const std::uint32_t now = platform.TickCount();
  if (firstCall_) {
    windowChangeTick_ = now;
    firstCall_ = false;
  }
  Rect outer;
  const bool found = FindGameWindow();
  if (!found || !platform.WindowRect(parts_.place.Window(), outer)) {
    sizedChromeWindow_ = kNoWindow;
    houseFound_ = false;
    return Lost();
  }
  const WindowHandle window = parts_.place.Window();
  // A move keeps the origin, which is window-relative; a new size or scale loses it.
  if (outer.right - outer.left != lastWindowRect_.right - lastWindowRect_.left ||
      outer.bottom - outer.top != lastWindowRect_.bottom - lastWindowRect_.top)
    originKnown_ = false;
  FollowScale(window);
  lastWindowRect_ = outer;
  if (window != lastWindow_) {
    sizedChromeWindow_ = kNoWindow;
    houseFound_ = false;
    originKnown_ = false;
    zoomResetPending_ = true;
    windowReplaced_ = lastWindow_ != kNoWindow;
    windowChangeTick_ = now;
    zoomedAway_ = false;
  }
  PrepareBrowser(window, outer);
  lastWindow_ = window;

  // After a search near the last anchor (region 7) the scan starts again at region 1.
  regionCounter_ = regionCounter_ + 1 >= kNearLastAnchor ? 1 : regionCounter_ + 1;
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  const Rect region = SearchRegion(width, height);

  CaptureWindowArea(platform, window, parts_.probes.Capture());
  const GameScale scale = parts_.place.Scale();
  int& tolerance = parts_.probes.MatchTolerance();
  tolerance = 45;
  houseFound_ = parts_.probes.FindTemplateTolerant(
      988, {width - scale.Length(60), scale.Length(70), width, scale.Length(375)}, house_, 15);
  tolerance = 35;
  leftThird_ = false;

  if (FindStripeAnchor(region, width))
    return Located(anchor_.x, anchor_.y, 6);
  if (FindOtherAnchor(region))
    return true;

  // Nothing of the game's table: in a Chrome window sized for the site, the house picture (or
  // the top-left of the page) still marks the site's frame.
  tolerance = 25;
  parts_.memory.knockLimit = 0;
  // The house at its size says the page is at 100 %, whatever else it shows.
  if (!houseFound_)
    ProbeOtherZoom(width, height);
  if (sizedChromeWindow_ != kNoWindow && platform.IsWindow(sizedChromeWindow_))
    return Located(house_.x, house_.y, houseFound_ ? 9 : 10);
  return Lost();
}

// One zoom level and anchor per call, over the whole window: a lost game that shows at another
// size is reported, never located there.
void GameLocator::ProbeOtherZoom(int width, int height) {
  const std::uint32_t now = parts_.platform.TickCount();
  if (zoomedAway_ || (zoomProbed_ && now - lastZoomProbe_ < kZoomProbePeriodMs))
    return;
  zoomProbed_ = true;
  lastZoomProbe_ = now;
  CaptureProbes& probes = parts_.probes;
  const GameScale scale = parts_.place.Scale();
  const int zoom = kOtherZooms[zoomProbe_ / static_cast<int>(std::size(kZoomAnchors))];
  const int anchor = kZoomAnchors[zoomProbe_ % static_cast<int>(std::size(kZoomAnchors))];
  zoomProbe_ = (zoomProbe_ + 1) % kZoomProbes;
  probes.SetScale({(scale.dpi * zoom + 50) / 100});
  probes.MatchTolerance() = 35;
  Point seen;
  // A page drawn smaller loses more of its pictures' detail than one drawn larger.
  if (probes.FindTemplateFlatFirst(anchor, {0, 0, width, height}, seen, zoom < 100 ? 20 : 10))
    zoomedAway_ = true;
  probes.SetScale(scale);
}

bool GameLocator::WindowJustReplaced() const {
  return windowReplaced_ && parts_.platform.TickCount() - windowChangeTick_ < kFirstPaintMs;
}

// The browser draws the page at its monitor's DPI once its zoom is back at 100 %. A DPI no
// display has (a window gone, a platform's garbage) is taken as 100 %.
void GameLocator::FollowScale(WindowHandle window) {
  const int dpi = parts_.platform.WindowDpi(window);
  const GameScale scale{dpi >= kLowestDpi && dpi <= kHighestDpi ? dpi : GameScale::kNaturalDpi};
  if (scale == parts_.place.Scale())
    return;
  originKnown_ = false;
  parts_.place.SetScale(scale);
  parts_.probes.SetScale(scale);
}

bool GameLocator::Lost() {
  originKnown_ = false;
  parts_.place.SetOrigin(0, 0);
  parts_.probes.MatchTolerance() = 0;
  return false;
}

bool GameLocator::Located(int x, int y, int kind) {
  if (kind != 10)  // anything but the page's corner shows at the window's own scale
    zoomedAway_ = false;
  originKind_ = kind;
  parts_.place.SetOrigin(x, y);
  parts_.place.BuildTargets();
  originKnown_ = true;
  parts_.probes.MatchTolerance() = 0;
  return true;
}

void GameLocator::PrepareBrowser(WindowHandle window, const Rect& outer) {
  const Platform& platform = parts_.platform;
  const bool autoPlay = parts_.flags.autoPlay;
  if (zoomResetPending_ && window == platform.ForegroundWindow() &&
      platform.TickCount() - windowChangeTick_ >= kZoomResetDelayMs && !autoPlay) {
    zoomResetPending_ = false;
    ResetZoom(window);
  } else if (houseFound_ && platform.IsWindow(window) && !autoPlay &&
             Contains(platform.ClassName(window), "Chrome_WidgetWin_1")) {
    SizeChromePage(window, outer);
  }
}

// Ctrl+0: the browsers' command for the natural zoom level, at which the game is drawn as we
// know it. A window of another class loses its pending reset without any input.
void GameLocator::ResetZoom(WindowHandle window) {
  Platform& platform = parts_.platform;
  const std::string className = platform.ClassName(window);
  if (!Contains(className, "IEFrame") && !Contains(className, "Chrome_WidgetWin_1") &&
      !Contains(className, "MozillaWindowClass"))
    return;
  platform.SendKey(kKeyControl, false);
  platform.SendKey(kKeyZero, false);
  platform.SendKey(kKeyZero, true);
  platform.SendKey(kKeyControl, true);
}

// Sizes the browser so that its page area is the 848 × 600 the site is laid out for, in page
// pixels: the screen pixels are that times the scale.
void GameLocator::SizeChromePage(WindowHandle window, const Rect& outer) {
  Platform& platform = parts_.platform;
  const int pageWidthWanted = parts_.place.Scale().Length(kPageWidth);
  const int pageHeightWanted = parts_.place.Scale().Length(kPageHeight);
  const WindowHandle page =
      parts_.finder.FindDescendantByClass(window, "Chrome_RenderWidgetHostHWND");
  Rect pageRect;
  if (page == kNoWindow || !platform.WindowRect(page, pageRect))
    return;
  sizedChromeWindow_ = window;
  const int pageWidth = pageRect.right - pageRect.left, pageHeight = pageRect.bottom - pageRect.top;
  const int browserWidth = outer.right - outer.left, browserHeight = outer.bottom - outer.top;
  const int wantedWidth = browserWidth - pageWidth + pageWidthWanted;
  if (pageHeight != pageHeightWanted)
    platform.ResizeWindow(window, wantedWidth - 5, browserHeight - pageHeight + pageHeightWanted);
  else if (pageWidth > pageWidthWanted)
    platform.ResizeWindow(window, wantedWidth - 5, browserHeight);
  else if (pageWidth < pageWidthWanted)
    platform.ResizeWindow(window, wantedWidth, browserHeight);
}

Rect GameLocator::SearchRegion(int width, int height) {
  const GameScale scale = parts_.place.Scale();
  if (originKnown_ && originKind_ != 9 && originKind_ != 10) {
    regionCounter_ = kNearLastAnchor;
    const int near = scale.Length(25);
    return {anchor_.x - near, anchor_.y - near, anchor_.x + near, anchor_.y + near};
  }
  const int w = width / 2, h = height / 2, band = scale.Length(30);
  switch (regionCounter_) {
    case 1:
      return {0, 0, w, h};
    case 2:
      return {w, 0, width, h};
    case 3:
      return {0, h, w, height};
    case 4:
      return {w, h, width, height};
    case 5:
      return {w - band, 0, w + band, height};
    default:
      return {0, h - band, width, h + band};
  }
}

// The stripe at the left edge of the site's frame, confirmed by the dark bar to its right and
// the orange patch beside it.
bool GameLocator::FindStripeAnchor(const Rect& region, int width) {
  const CaptureProbes& probes = parts_.probes;
  if (!probes.FindTemplate(998, region, anchor_) && !probes.FindTemplate(997, region, anchor_) &&
      !probes.FindTemplate(996, region, anchor_))
    return false;
  const Point p = anchor_;
  const GameScale scale = parts_.place.Scale();
  const Rect bar = scale.Around(p, {35, -8, 140, 10});
  const int darkEnough = scale.Area(50);
  const bool dark = probes.CountColour(MakeColour(33, 33, 33), bar, 5) >= darkEnough ||
                    probes.CountColour(MakeColour(0, 0, 0), bar, 5) >= darkEnough;
  const int tolerance = probes.MatchTolerance();
  const Colour orange = MakeColour(255, 150, 0);
  const int orangeEnough = scale.Area(10);
  const bool patch =
      probes.CountColour(orange, scale.Around(p, {20, 12, 30, 28}), tolerance) >= orangeEnough ||
      probes.CountColour(orange, scale.Around(p, {20, -23, 30, -7}), tolerance) >= orangeEnough;
  if (!dark || !patch)
    return false;
  leftThird_ = p.x < width / 3;
  return true;
}

bool GameLocator::FindOtherAnchor(const Rect& region) {
  for (const Anchor& anchor : kAnchors) {
    if (regionCounter_ != anchor.region && regionCounter_ != kNearLastAnchor)
      continue;
    parts_.probes.MatchTolerance() = anchor.tolerance;
    if (parts_.probes.FindTemplateTolerant(anchor.picture, region, anchor_, 10))
      return Located(anchor_.x, anchor_.y, anchor.kind);
  }
  return false;
}
