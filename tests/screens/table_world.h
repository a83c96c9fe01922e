#pragma once

#include "desktop/game_screen.h"
#include "engine/random_source.h"
#include "tests/screens/page_browser.h"

// Everything a GameScreen works with, with the program's own pictures and glyph table, and a
// browser on the simulated desktop showing a page of the reference table. At a DPI above 96 the
// display is a large one scaled up, and the page shown is drawn for it.
struct TableWorld {
  explicit TableWorld(const RgbImage& page, int dpi = GameScale::kNaturalDpi)
      : desktop(Display(dpi)), browser(desktop, {60, 40}, page) {}

  static SimDesktopConfig Display(int dpi) {
    SimDesktopConfig config;
    const GameScale scale{dpi};
    config.screens.primaryWidth = scale.Length(config.screens.primaryWidth);
    config.screens.primaryHeight = scale.Length(config.screens.primaryHeight);
    config.screens.primaryDpi = dpi;
    return config;
  }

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
