#pragma once

#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"

// The monitors of the simulated desktop: the primary one at the screen origin and optionally a
// second one to its right, tops aligned. Rectangles are half-open, as the platform reports them.
struct SimScreenLayout {
  int primaryWidth = 1920;
  int primaryHeight = 1080;
  int secondWidth = 0;  // 0: no second monitor
  int secondHeight = 0;
  int primaryDpi = 96;  // 96 is 100 % scaling
  int secondDpi = 96;

  // One monitor at a DPI, as large as a display scaled up shows 1920 × 1080 at (a 4K screen at
  // 200 %, say), so that an enlarged game still fits on it.
  static SimScreenLayout ScaledDisplay(int dpi);

  std::vector<Rect> Monitors() const;
  Rect VirtualScreen() const;
  bool OnMonitor(Point p) const;
  // The nearest point that lies on a monitor, as the system keeps the cursor.
  Point ClampToMonitors(Point p) const;
  // The DPI of the monitor that holds most of the rectangle (the primary one when it lies on
  // neither), as the system picks a window's monitor.
  int DpiAt(const Rect& r) const;
};

// The pixel, 0 .. pixels - 1, that a normalised absolute coordinate 0..65535 names: rounded to
// nearest, so that truncate(65535.0 / (pixels - 1) * x) comes back as x for every pixel x.
int NormalisedToPixel(int normalised, int pixels);
