#include "platform/sim/sim_screen_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

std::vector<Rect> SimScreenLayout::Monitors() const {
  std::vector<Rect> monitors{{0, 0, primaryWidth, primaryHeight}};
  if (secondWidth > 0 && secondHeight > 0) {
    monitors.push_back({primaryWidth, 0, primaryWidth + secondWidth, secondHeight});
  }
  return monitors;
}

Rect SimScreenLayout::VirtualScreen() const {
  Rect span = Monitors().front();
  for (const Rect& m : Monitors()) {
    span = {std::min(span.left, m.left), std::min(span.top, m.top), std::max(span.right, m.right),
            std::max(span.bottom, m.bottom)};
  }
  return span;
}

bool SimScreenLayout::OnMonitor(Point p) const {
  const std::vector<Rect> monitors = Monitors();
  return std::any_of(monitors.begin(), monitors.end(),
                     [p](const Rect& m) { return Contains(m, p); });
}

Point SimScreenLayout::ClampToMonitors(Point p) const {
  Point best = p;
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (const Rect& m : Monitors()) {
    const Point q{std::clamp(p.x, m.left, std::max(m.left, m.right - 1)),
                  std::clamp(p.y, m.top, std::max(m.top, m.bottom - 1))};
    const std::int64_t dx = q.x - p.x;
    const std::int64_t dy = q.y - p.y;
    if (dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = q;
    }
  }
  return best;
}

SimScreenLayout SimScreenLayout::ScaledDisplay(int dpi) {
  SimScreenLayout layout;
  const GameScale scale{dpi};
  layout.primaryWidth = scale.Length(layout.primaryWidth);
  layout.primaryHeight = scale.Length(layout.primaryHeight);
  layout.primaryDpi = dpi;
  return layout;
}

int SimScreenLayout::DpiAt(const Rect& r) const {
  const std::vector<Rect> monitors = Monitors();
  const int dpis[] = {primaryDpi, secondDpi};
  int dpi = primaryDpi;
  std::int64_t largest = 0;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const Rect& m = monitors[i];
    const std::int64_t width = std::min(r.right, m.right) - std::max(r.left, m.left);
    const std::int64_t height = std::min(r.bottom, m.bottom) - std::max(r.top, m.top);
    if (width > 0 && height > 0 && width * height > largest) {
      largest = width * height;
      dpi = dpis[i];
    }
  }
  return dpi;
}

int NormalisedToPixel(int normalised, int pixels) {
  if (pixels <= 1) {
    return 0;
  }
  const std::int64_t n = std::clamp(normalised, 0, 65535);
  // Adding half the divisor rounds to nearest; the true quotient is never exactly halfway
  // because 65535 is odd.
  return static_cast<int>((n * (pixels - 1) + 32767) / 65535);
}
