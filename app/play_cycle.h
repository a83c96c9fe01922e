#pragma once

#include <cstdint>

#include "app/game_statistics.h"
#include "app/play_cycle_view.h"
#include "app/status_panes.h"
#include "app/waiting_notice.h"
#include "desktop/game_screen.h"
#include "desktop/play_flags.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "settings/settings_values.h"

// The main window's timers, by id.
enum PlayTimer : int {
  kTrayHideTimer = 103,
  kMonitorTimer = 104,
  kAutoPlayTimer = 105,
  kPlayTimeLimitTimer = 106,
  kElapsedTimer = 107,
  kElapsedDelayTimer = 108,
  kForegroundTimer = 109,
  kShowHintWaitTimer = 110,
  kAutoPlayWaitTimer = 112,
};

// Everything the play cycle drives, all owned by the main window.
struct PlayCycleParts {
  Platform& platform;
  GameScreen& screen;
  Engine& engine;
  GameStatistics& statistics;
  StatusPanes& panes;
  const SettingsValues& settings;
  PlayFlags& flags;
  PlayCycleView& view;
};

// The program's heart: on the user-interface thread, driven by the main window's timers, it
// watches the game, shows hints and, in AutoPlay, plays game after game. It never blocks: the
// engine's search is polled every 20 ms, and every handler re-checks the AutoPlay flag because
// hint execution dispatches messages (other handlers may run inside it).
class PlayCycle {
 public:
  explicit PlayCycle(const PlayCycleParts& parts) : parts_(parts) {}
  virtual ~PlayCycle() = default;
  PlayCycle(const PlayCycle&) = delete;
  PlayCycle& operator=(const PlayCycle&) = delete;

  // The window's start-up: the monitor tick and the delay before the elapsed time shows.
  void Start();
  // A timer tick; ids the cycle does not own are left to the window.
  void OnTimer(int id);

  // The three buttons.
  void ToggleAutoPlay();
  void ShowHint();
  void PlayHint();

  void PlayStep();
  void AutoPlayStep();
  void ArmPlayTimeLimit();

  bool IsAutoPlay() const { return parts_.flags.autoPlay; }
  bool IsStepReady() const { return stepReady_; }
  // What the user is told while AutoPlay waits or after it stopped by itself.
  std::string NoticeText() const { return notice_.Text(); }

 private:
  void MonitorTick();
  void AutoPlayTick();
  void AutoPlayWait();
  void ShowHintWait();
  void WatchMouseHold();
  void KeepForeground();
  void ShowElapsed();
  WaitReason WaitingFor() const;
  void ShowNotice();
  bool BugReportOpen() const;
  // Read the table and let the statistics and the panel see it.
  TableRecord ReadAndShow();
  bool SearchResultPresent() const;
  bool SearchAwaited(const HintList& hints) const;

  PlayCycleParts parts_;
  std::uint32_t playHintStart_ = 0;
  bool stepReady_ = true;
  bool elapsedDisplay_ = false;
  std::int64_t autoPlayStart_ = 0;
  bool foregroundGrace_ = false;
  Point watchdogAnchor_{0, 0};
  std::uint32_t watchdogClock_ = 0;
  bool watchdogStarted_ = false;
  WaitingNotice notice_;
  std::string noticeShown_;
};
