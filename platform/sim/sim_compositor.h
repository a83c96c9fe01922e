#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "platform/sim/sim_screen_layout.h"
#include "platform/sim/sim_window_tree.h"

// Composes grabs of the screen as the user sees it. Each window's painted surface is kept from
// one grab to the next: a window whose painter has a stamp is painted again only when the stamp
// or the window's size changed, one without a stamp on every grab that shows it.
class SimCompositor {
 public:
  // Paints the inclusive screen rectangle `area` into `image`: the desktop colour on the
  // monitors, black off them, then every top-level window on screen from back to front. False
  // (and the image untouched) for an empty rectangle.
  bool Compose(const SimWindowTree& windows, const SimScreenLayout& screens, Colour desktopColour,
               const Rect& area, RgbImage& image);

 private:
  struct Painted {
    RgbImage surface;
    std::optional<std::uint64_t> stamp;  // none: good for the grab that painted it only
  };

  // The window's surface as its painter draws it now; null when the painter broke it.
  const RgbImage* Surface(const SimWindowTree& windows, WindowHandle window, int width, int height);

  std::map<WindowHandle, Painted> painted_;
};
