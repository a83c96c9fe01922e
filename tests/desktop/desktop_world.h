#pragma once

#include "desktop/game_screen.h"
#include "engine/random_source.h"
#include "platform/sim/sim_desktop.h"
#include "tests/desktop/synthetic_game.h"
#include "tests/vision/glyph_fixtures.h"

// Everything a GameScreen works with, on a simulated desktop, with the synthetic artwork and
// the test font.
struct DesktopWorld {
  SimDesktop desktop;
  RandomSource random{FixedSeed(1)};
  ScreenCapture capture;
  TemplateStore templates = SyntheticPictures();
  TableMemory memory;
  SettingsValues settings;
  PlayFlags flags;
  std::vector<int> glyphTable = TestGlyphTable();
  int newDeals = 0;
  GameScreen screen{{desktop, random, capture, templates, memory, settings, flags},
                    [this] { ++newDeals; },
                    glyphTable};
};
