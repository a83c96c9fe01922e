#pragma once

#include "app/game_statistics.h"
#include "app/play_cycle.h"
#include "app/status_panes.h"
#include "desktop/game_screen.h"
#include "desktop/play_flags.h"
#include "engine/engine.h"
#include "engine/random_source.h"
#include "engine/table_memory.h"
#include "platform/platform.h"
#include "settings/settings_values.h"
#include "vision/look.h"
#include "vision/screen_capture.h"
#include "vision/template_store.h"

// Everything the main window owns for its whole life, built in the order the parts need each
// other: the process-wide state (settings, table memory, shared capture, the play-cycle flags),
// the screen reader, the engine, the status panes with the statistics, and the play cycle. The
// window supplies the platform and its own side of the cycle, and starts the cycle once it is
// ready to be drawn on.
class Assistant {
 public:
  // The game is read with `look` (which must outlive the assistant), or with the program's own
  // pictures and glyphs when there is none.
  Assistant(Platform& platform, PlayCycleView& view, const SettingsValues& startSettings,
            SeedSource seeds = CurrentTimeSeconds, const Look* look = nullptr)
      : random(std::move(seeds)),
        settings(startSettings),
        reading(ReadWithLook(templates, look)),
        screen(
            {platform, random, capture, templates, memory, settings, flags},
            [this] { engine.ClearShownDeadwood(); }, reading.natural, reading.scaled, reading.inks),
        engine(memory, settings, screen.Points(), random),
        statistics(panes),
        cycle({platform, screen, engine, statistics, panes, settings, flags, view}) {}
  virtual ~Assistant() = default;
  // Reads the game with `look` from now on, or with the program's own pictures and glyphs; the
  // look need not outlive the call.
  void UseLook(const Look* look) {
    templates.Restore();
    reading = ReadWithLook(templates, look);
    screen.UseReading(reading.natural, reading.scaled, reading.inks);
  }
  Assistant(const Assistant&) = delete;
  Assistant& operator=(const Assistant&) = delete;

  RandomSource random;
  SettingsValues settings;
  ScreenCapture capture;
  TemplateStore templates{ProgramPictures(), ProgramScaledSets()};
  LookReading reading;
  TableMemory memory;
  PlayFlags flags;
  GameScreen screen;
  Engine engine;
  StatusPanes panes;
  GameStatistics statistics;
  PlayCycle cycle;
};
