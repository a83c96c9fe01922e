#pragma once

#include "desktop/game_screen.h"
#include "engine/random_source.h"
#include "tests/screens/page_browser.h"

// Everything a GameScreen works with, with the program's own pictures and glyph table, and a
// browser on the simulated desktop showing a page of the reference table. At a DPI above 96 the
// display is a large one scaled up, and the page shown is drawn for it.
struct TableWorld {
  explicit TableWorld(const RgbImage& page, int dpi = GameScale::kNaturalDpi)
      : desktop(SimDesktopConfig{SimScreenLayout::ScaledDisplay(dpi)}),
        browser(desktop, {60, 40}, page) {}

  SimDesktop desktop;
  RandomSource random{FixedSeed(1)};
  ScreenCapture capture;
  TemplateStore templates{ProgramPictures()};
  TableMemory memory;
  SettingsValues settings;
  PlayFlags flags;
  GameScreen screen{{desktop, random, capture, templates, memory, settings, flags}};
  PageBrowser browser;
};
