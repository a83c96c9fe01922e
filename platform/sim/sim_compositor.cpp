#include "platform/sim/sim_compositor.h"

#include <algorithm>
#include <vector>

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const Rect& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

// Copies the part of `source` (placed with its top-left at `at` on screen) that lies in `clip`
// into `image`, whose top-left is at `imageAt` on screen.
void Blit(const RgbImage& source, Point at, const Rect& clip, RgbImage& image, Point imageAt) {
  const Rect region = Intersect(clip, {at.x, at.y, at.x + source.width, at.y + source.height});
  if (IsEmpty(region)) {
    return;
  }
  for (int y = region.top; y < region.bottom; ++y) {
    const Colour* from =
        &source.pixels[static_cast<std::size_t>(y - at.y) * source.width + (region.left - at.x)];
    std::copy(from, from + (region.right - region.left),
              &image.At(region.left - imageAt.x, y - imageAt.y));
  }
}

}  // namespace

const RgbImage* SimCompositor::Surface(const SimWindowTree& windows, WindowHandle window, int width,
                                       int height) {
  Painted& painted = painted_[window];
  RgbImage& surface = painted.surface;
  const SimPaintStamp stamp = windows.PaintStamp(window);
  const std::optional<std::uint64_t> now = stamp ? std::optional(stamp()) : std::nullopt;
  if (!now || now != painted.stamp || surface.width != width || surface.height != height) {
    // The surface keeps its storage: a window repainted at the same size allocates once.
    surface.width = width;
    surface.height = height;
    surface.pixels.assign(static_cast<std::size_t>(width) * height, windows.Background(window));
    if (const SimPainter paint = windows.Painter(window)) {
      paint(surface);
    }
    painted.stamp = now;
  }
  if (surface.pixels.size() != static_cast<std::size_t>(surface.width) * surface.height) {
    painted.stamp.reset();
    return nullptr;  // a painter that broke its surface shows nothing rather than crash the grab
  }
  return &surface;
}

bool SimCompositor::Compose(const SimWindowTree& windows, const SimScreenLayout& screens,
                            Colour desktopColour, const Rect& area, RgbImage& image) {
  if (area.right < area.left || area.bottom < area.top) {
    return false;
  }
  std::erase_if(painted_, [&windows](const auto& entry) { return !windows.Exists(entry.first); });
  const Rect grab{area.left, area.top, area.right + 1, area.bottom + 1};
  const Point grabAt{grab.left, grab.top};
  // The grab reuses the image's storage: a capture of the same size every tick allocates once.
  image.width = grab.right - grab.left;
  image.height = grab.bottom - grab.top;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, MakeColour(0, 0, 0));

  const std::vector<Rect> monitors = screens.Monitors();
  for (const Rect& monitor : monitors) {
    const Rect region = Intersect(grab, monitor);
    if (IsEmpty(region)) {
      continue;
    }
    for (int y = region.top; y < region.bottom; ++y) {
      Colour* row = &image.At(region.left - grabAt.x, y - grabAt.y);
      std::fill(row, row + (region.right - region.left), desktopColour);
    }
  }

  const std::vector<WindowHandle> frontToBack = windows.TopLevels();
  for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it) {
    Rect rect;
    if (!windows.IsDrawn(*it) || !windows.ScreenRect(*it, rect) || IsEmpty(Intersect(rect, grab))) {
      continue;
    }
    const RgbImage* surface = Surface(windows, *it, rect.right - rect.left, rect.bottom - rect.top);
    if (surface == nullptr) {
      continue;
    }
    for (const Rect& monitor : monitors) {
      Blit(*surface, {rect.left, rect.top}, Intersect(grab, monitor), image, grabAt);
    }
  }
  return true;
}
