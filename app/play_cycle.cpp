#include "app/play_cycle.h"

#include "desktop/mouse_input.h"

namespace {

constexpr int kMonitorPeriodMs = 500;
constexpr int kFirstAutoPlayTickMs = 500;
constexpr int kSearchPollMs = 20;
constexpr int kElapsedPeriodMs = 1000;
constexpr int kElapsedDelayMs = 60'000;
constexpr int kForegroundPeriodMs = 500;
constexpr int kForegroundGraceMs = 3000;
constexpr int kCursorLiftPixels = 25;
constexpr std::uint32_t kStillHoldMs = 3000;
constexpr float kStillHoldPixels = 15.0f;
constexpr std::uint32_t kPlayHintGiveUpMs = 3000;
constexpr int kNoPlayTimeLimit = 6;
constexpr int kHourMs = 3'600'000;
constexpr int kPlayTimeHours[] = {1, 2, 4, 8, 16, 24};

const HintList kSearchedMoveHint{kSearchedMove};

}  // namespace

void PlayCycle::Start() {
  parts_.platform.SetTimer(kMonitorTimer, kMonitorPeriodMs);
  parts_.platform.SetTimer(kElapsedDelayTimer, kElapsedDelayMs);
}

void PlayCycle::OnTimer(int id) {
  Platform& platform = parts_.platform;
  switch (id) {
    case kMonitorTimer:
      MonitorTick();
      break;
    case kAutoPlayTimer:
      AutoPlayTick();
      break;
    case kPlayTimeLimitTimer:
      // The game under way is finished; the next end of game stops AutoPlay.
      platform.KillTimer(kPlayTimeLimitTimer);
      parts_.flags.alwaysPlayAgain = false;
      break;
    case kElapsedTimer:
      ShowElapsed();
      break;
    case kElapsedDelayTimer:
      platform.KillTimer(kElapsedDelayTimer);
      elapsedDisplay_ = true;
      break;
    case kForegroundTimer:
      KeepForeground();
      break;
    case kShowHintWaitTimer:
      ShowHintWait();
      break;
    case kAutoPlayWaitTimer:
      AutoPlayWait();
      break;
    default:
      break;
  }
}

bool PlayCycle::BugReportOpen() const {
  const Platform& platform = parts_.platform;
  for (const WindowHandle window : platform.TopLevelWindows())
    if (platform.ClassName(window) == "libBRDlg" && platform.Title(window) == "Send Bug Report")
      return true;
  return false;
}

void PlayCycle::MonitorTick() {
  GameScreen& screen = parts_.screen;
  parts_.platform.KillTimer(kMonitorTimer);
  if (!BugReportOpen()) {
    if (screen.IsGameLocated() || screen.LocateGame()) {
      PlayStep();
    } else if (!screen.IsGameWindowKnown()) {
      parts_.panes.SetStatusText(StatusPanes::kStatusLine, "Game Not Found", true);
    } else if (!screen.IsGameLocated()) {
      parts_.panes.SetStatusText(StatusPanes::kStatusLine,
                                 screen.Locator().ZoomResetPending() ? "searching for game area"
                                                                     : "Searching for game area",
                                 true);
    }
    if (IsAutoPlay())
      notice_.Observe(WaitingFor(), parts_.screen.LastReadDoubt(), parts_.platform.TickCount());
    ShowNotice();
  }
  parts_.platform.SetTimer(kMonitorTimer, kMonitorPeriodMs);
}

WaitReason PlayCycle::WaitingFor() const {
  const GameScreen& screen = parts_.screen;
  if (!screen.IsGameWindowKnown())
    return screen.IsGameWindowMinimised() ? WaitReason::kGameMinimised : WaitReason::kNoGameWindow;
  if (screen.Locator().GameZoomedAway())
    return WaitReason::kGameZoomedAway;
  if (!screen.IsGameLocated())
    return WaitReason::kGameNotLocated;
  // Located by the site's frame alone: none of the game's screens shows as Tavlo knows them.
  if (screen.Locator().OriginKind() >= kFrameOnlyOrigin)
    return WaitReason::kNoKnownScreen;
  return screen.LastReadReliable() ? WaitReason::kNone : WaitReason::kReadsWithheld;
}

void PlayCycle::ShowNotice() {
  const std::string text = notice_.Text();
  if (text == noticeShown_)
    return;
  noticeShown_ = text;
  parts_.view.ShowNotice(text);
}

TableRecord PlayCycle::ReadAndShow() {
  const TableRecord record = parts_.screen.ReadTable();
  parts_.statistics.UpdateStatistics(record, parts_.screen);
  parts_.view.ShowRecord(record);
  return record;
}

void PlayCycle::PlayStep() {
  // In AutoPlay the AutoPlay tick does the reading.
  if (!IsAutoPlay()) {
    const TableRecord record = ReadAndShow();
    if (parts_.settings.alwaysHint && parts_.screen.LastReadReliable())
      parts_.view.ShowHints(parts_.engine.GetHints(record));
  }
  const char* status = parts_.engine.IsThinking() ? "Thinking..."
                       : IsAutoPlay()             ? "Playing..."
                                                  : "Monitoring game...";
  parts_.panes.SetStatusText(StatusPanes::kStatusLine, status, true);
}

void PlayCycle::ToggleAutoPlay() {
  Platform& platform = parts_.platform;
  PlayFlags& flags = parts_.flags;
  if (!flags.autoPlay && !parts_.screen.LocateGame())
    return;
  flags.autoPlay = !flags.autoPlay;
  const bool on = flags.autoPlay;
  // The pointer leaves the button, so the first clicks on the game are not taken for a hold.
  if (on && !flags.singleHint) {
    const Point cursor = platform.CursorPos();
    platform.SetCursorPos({cursor.x, cursor.y - kCursorLiftPixels});
  }
  if (!on)
    flags.singleHint = false;
  notice_.Reset();
  ShowNotice();
  if (on) {
    platform.SetTimer(kAutoPlayTimer, kFirstAutoPlayTickMs);
    ArmPlayTimeLimit();
    autoPlayStart_ = platform.ClockSeconds();
    platform.SetTimer(kElapsedTimer, kElapsedPeriodMs);
  } else {
    platform.KillTimer(kAutoPlayTimer);
    platform.KillTimer(kPlayTimeLimitTimer);
    platform.KillTimer(kElapsedTimer);
  }
  // A limited run always plays again until its limit has passed; each start is a fresh period.
  if (parts_.settings.playTime < kNoPlayTimeLimit)
    flags.alwaysPlayAgain = true;
  if (on) {
    if (!parts_.screen.IsGameInForeground())
      parts_.screen.BringGameToFront();
    platform.SetTimer(kForegroundTimer, kForegroundPeriodMs);
  } else {
    platform.KillTimer(kForegroundTimer);
  }
  parts_.view.SetAutoPlayLook(on);
}

void PlayCycle::ArmPlayTimeLimit() {
  const int playTime = parts_.settings.playTime;
  if (playTime >= 0 && playTime < kNoPlayTimeLimit)
    parts_.platform.SetTimer(kPlayTimeLimitTimer, kPlayTimeHours[playTime] * kHourMs);
  else if (playTime == kNoPlayTimeLimit)
    parts_.platform.KillTimer(kPlayTimeLimitTimer);
}

void PlayCycle::AutoPlayTick() {
  parts_.platform.KillTimer(kAutoPlayTimer);
  if (stepReady_)
    AutoPlayStep();
  // The game window is gone: AutoPlay stops. (Only while it runs: the toggle would otherwise
  // start it again should the window come back at this moment.) A minimised game is a paused
  // one: AutoPlay goes on once it is restored.
  if (IsAutoPlay() && !parts_.screen.IsGameWindowKnown() && !parts_.screen.IsGameWindowMinimised())
    ToggleAutoPlay();
  WatchMouseHold();
  if (IsAutoPlay())
    parts_.platform.SetTimer(kAutoPlayTimer, parts_.settings.PlaySpeedUnitMs());
}

// A hand held still on the mouse button for 3 s means the user wants the game back; a hold on
// the Stop face is the user pressing it, and its own click stops AutoPlay.
void PlayCycle::WatchMouseHold() {
  Platform& platform = parts_.platform;
  const std::uint32_t now = platform.TickCount();
  if (!watchdogStarted_) {
    watchdogClock_ = now;
    watchdogStarted_ = true;
  }
  if (!IsMouseButtonDown(platform) || !IsAutoPlay()) {
    watchdogClock_ = now;
    return;
  }
  const Point cursor = platform.CursorPos();
  if (PointDistance(watchdogAnchor_.x, watchdogAnchor_.y, cursor.x, cursor.y) > kStillHoldPixels) {
    watchdogAnchor_ = cursor;
    watchdogClock_ = now;
  }
  if (now - watchdogClock_ >= kStillHoldMs &&
      platform.WindowAt(platform.CursorPos()) != parts_.view.AutoPlayButton()) {
    ToggleAutoPlay();
    notice_.Stopped(kStoppedByMouseHold);
    ShowNotice();
  }
}

void PlayCycle::AutoPlayStep() {
  PlayFlags& flags = parts_.flags;
  const TableRecord record = ReadAndShow();
  if (!flags.alwaysPlayAgain && IsSet(record, kPlayAgainButton)) {
    ToggleAutoPlay();
    return;
  }
  if (!parts_.screen.LastReadReliable())
    return;  // the next tick reads again
  stepReady_ = false;
  const HintList hints = parts_.engine.GetHints(record);
  if (SearchAwaited(hints)) {
    parts_.platform.SetTimer(kAutoPlayWaitTimer, kSearchPollMs);
    return;
  }
  stepReady_ = parts_.screen.ExecuteHints(hints, parts_.engine);
  if (!flags.singleHint)
    return;
  if (!hints.empty() || parts_.platform.TickCount() - playHintStart_ >= kPlayHintGiveUpMs)
    ToggleAutoPlay();
}

// A search that this very call started may already have ended when the flag is looked at: its
// move came too late for the list, so it is awaited like one still running. Otherwise how fast
// the search thread ran would decide whether a tick plays or shows anything.
bool PlayCycle::SearchAwaited(const HintList& hints) const {
  return parts_.engine.IsThinking() || (hints.empty() && SearchResultPresent());
}

bool PlayCycle::SearchResultPresent() const {
  const Point result = parts_.engine.ResultPoint(0);
  return result.x >= 0 && result.y >= 0;
}

void PlayCycle::AutoPlayWait() {
  if (parts_.engine.IsThinking())
    return;
  parts_.platform.KillTimer(kAutoPlayWaitTimer);
  parts_.screen.ReadTable();
  if (SearchResultPresent() && parts_.screen.LastReadReliable()) {
    if (IsAutoPlay())
      parts_.screen.ExecuteHints(kSearchedMoveHint, parts_.engine);
    if (parts_.flags.singleHint)
      ToggleAutoPlay();
  }
  stepReady_ = true;
  if (IsAutoPlay())
    parts_.platform.SetTimer(kAutoPlayTimer, parts_.settings.PlaySpeedUnitMs());
}

void PlayCycle::ShowHint() {
  if (!parts_.screen.IsGameLocated() || IsAutoPlay() || !stepReady_)
    return;
  const TableRecord record = ReadAndShow();
  if (!parts_.screen.LastReadReliable())
    return;
  const HintList hints = parts_.engine.GetHints(record);
  if (SearchAwaited(hints))
    parts_.platform.SetTimer(kShowHintWaitTimer, kSearchPollMs);
  else
    parts_.view.ShowHints(hints);
}

void PlayCycle::ShowHintWait() {
  if (parts_.engine.IsThinking())
    return;
  parts_.platform.KillTimer(kShowHintWaitTimer);
  const TableRecord record = parts_.screen.ReadTable();
  if (!SearchResultPresent() || !parts_.screen.LastReadReliable())
    return;
  parts_.view.ShowRecord(record);
  parts_.view.ShowHints(kSearchedMoveHint);
}

void PlayCycle::PlayHint() {
  if (!parts_.screen.IsGameLocated() || IsAutoPlay() || !stepReady_)
    return;
  playHintStart_ = parts_.platform.TickCount();
  parts_.flags.singleHint = true;
  ToggleAutoPlay();
  if (!IsAutoPlay())
    parts_.flags.singleHint = false;
}

void PlayCycle::KeepForeground() {
  Platform& platform = parts_.platform;
  platform.KillTimer(kForegroundTimer);
  // A minimised game is the user's pause, not a window lost behind another.
  if (parts_.screen.IsGameInForeground() || IsMouseButtonDown(platform) ||
      parts_.screen.IsGameWindowMinimised()) {
    platform.SetTimer(kForegroundTimer, kForegroundPeriodMs);
  } else if (!foregroundGrace_) {
    // The user gets 3 seconds in another window.
    foregroundGrace_ = true;
    platform.SetTimer(kForegroundTimer, kForegroundGraceMs);
  } else {
    parts_.screen.BringGameToFront();
    foregroundGrace_ = false;
    platform.SetTimer(kForegroundTimer, kForegroundPeriodMs);
  }
}

void PlayCycle::ShowElapsed() {
  if (elapsedDisplay_)
    parts_.panes.SetStatusText(StatusPanes::kElapsed,
                               ElapsedText(parts_.platform.ClockSeconds() - autoPlayStart_), true);
}
