#pragma once

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "platform/sim/sim_screen_layout.h"
#include "platform/sim/sim_window_tree.h"

// Paints the inclusive screen rectangle `area` into `image` as the user sees it: the desktop
// colour on the monitors, black off them, then every top-level window on screen from back to
// front, each painting its own surface. False (and the image untouched) for an empty rectangle.
bool ComposeScreen(const SimWindowTree& windows, const SimScreenLayout& screens,
                   Colour desktopColour, const Rect& area, RgbImage& image);
