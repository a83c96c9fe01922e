#include "tools/play/play_faults.h"

namespace {

constexpr std::uint32_t kRecoverMs = 60'000;
constexpr std::uint32_t kPressAgainMs = 2000;
constexpr Point kFreeDesktopPoint{1500, 1000};  // nothing of Tavlo's or the game's lies there

}  // namespace

PlayFaults::PlayFaults(PlaySession& session, unsigned seed, const FaultPace& pace)
    : session_(session), pace_(pace), random_(seed) {
  firstKind_ = Between(0, kKinds - 1);
  session_.desktop.WindowRect(session_.host.Window(), home_);
  nextFaultTick_ = session_.desktop.TickCount() +
                   static_cast<std::uint32_t>(Between(pace_.firstLow, pace_.firstHigh)) * 1000;
}

int PlayFaults::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

const char* PlayFaults::Name(Kind kind) {
  switch (kind) {
    case Kind::kCoverWindow:
      return "cover-window";
    case Kind::kMoveWindow:
      return "move-window";
    case Kind::kResizeWindow:
      return "resize-window";
    case Kind::kGarbledFrame:
      return "garbled-frame";
    case Kind::kMouseHold:
      return "mouse-hold";
    default:
      return "bug-report";
  }
}

void PlayFaults::Step() {
  const std::uint32_t now = session_.desktop.TickCount();
  if (active_) {
    if (static_cast<std::int32_t>(now - faultEndTick_) >= 0)
      End();
  } else if (judging_) {
    Judge();
  } else if (static_cast<std::int32_t>(now - nextFaultTick_) >= 0 &&
             session_.tavlo.cycle.IsAutoPlay()) {
    // Each kind in turn, so a few faults cover them all; moments and sizes are at random.
    Begin(static_cast<Kind>((firstKind_ + injected_) % kKinds));
  }
}

void PlayFaults::Begin(Kind kind) {
  SimDesktop& desktop = session_.desktop;
  const WindowHandle game = session_.host.Window();
  desktop.WindowRect(game, gameRect_);
  const Rect& r = gameRect_;
  const std::uint32_t now = desktop.TickCount();
  active_ = kind;
  ++injected_;
  straysAtBegin_ = session_.host.StrayClicks();
  int durationMs = 0;
  switch (kind) {
    case Kind::kCoverWindow:
      // Dragged over the game, so it has the user's attention too.
      faultWindow_ = desktop.CreateWindow({"Notepad",
                                           "Untitled - Notepad",
                                           {r.left + 120, r.top + 200, r.left + 720, r.top + 600}});
      desktop.SetForegroundWindow(faultWindow_);
      durationMs = Between(2000, 6000);
      break;
    case Kind::kMoveWindow: {
      // Around where it started, so that it never wanders over Tavlo's own window.
      const int dx = Between(-30, 60), dy = Between(-20, 40);
      const Rect& h = home_;
      desktop.MoveWindow(game, {h.left + dx, h.top + dy, h.left + dx + r.right - r.left,
                                h.top + dy + r.bottom - r.top});
      break;
    }
    case Kind::kResizeWindow:
      desktop.MoveWindow(
          game, {r.left, r.top, r.right + Between(-120, 120), r.bottom + Between(-60, 60)});
      durationMs = Between(2000, 5000);
      break;
    case Kind::kGarbledFrame: {
      faultWindow_ = desktop.CreateWindow(
          {"Static", "", {r.left + 60, r.top + 120, r.left + 800, r.top + 700}});
      const unsigned noiseSeed = random_();
      desktop.SetPainter(faultWindow_, [noiseSeed](RgbImage& surface) {
        std::mt19937 noise(noiseSeed);
        for (Colour& pixel : surface.pixels)
          pixel = noise() & 0xFFFFFFu;
      });
      durationMs = Between(200, 700);
      break;
    }
    case Kind::kMouseHold:
      desktop.UserPress(kFreeDesktopPoint);
      durationMs = Between(3500, 5000);
      break;
    case Kind::kBugReport:
      faultWindow_ = desktop.CreateWindow({"libBRDlg", "Send Bug Report", {1300, 600, 1700, 900}});
      durationMs = Between(3000, 8000);
      break;
  }
  faultEndTick_ = now + static_cast<std::uint32_t>(durationMs);
}

void PlayFaults::End() {
  SimDesktop& desktop = session_.desktop;
  switch (*active_) {
    case Kind::kResizeWindow:
      desktop.MoveWindow(session_.host.Window(), gameRect_);
      break;
    case Kind::kMouseHold:
      desktop.UserRelease();
      break;
    default:
      break;
  }
  if (faultWindow_ != kNoWindow)
    desktop.DestroyWindow(faultWindow_);
  faultWindow_ = kNoWindow;
  judging_ = active_;
  active_.reset();
  judgeSinceTick_ = desktop.TickCount();
}

void PlayFaults::Judge() {
  const std::uint32_t now = session_.desktop.TickCount();
  const std::uint32_t sinceEnd = now - judgeSinceTick_;
  // A still hold, or a game window that was lost for a moment, stops AutoPlay, as it should.
  // The user then switches it on again, pressing again while the game is still being found.
  if (!session_.tavlo.cycle.IsAutoPlay() && now - lastPressTick_ >= kPressAgainMs) {
    session_.ClickAutoPlay();
    lastPressTick_ = now;
  }
  if (session_.tavlo.cycle.IsAutoPlay() && session_.StillMs() < sinceEnd) {
    ++survived_;
  } else if (sinceEnd < kRecoverMs) {
    return;
  } else {
    failures_ += std::string(failures_.empty() ? "" : ",") + Name(*judging_);
  }
  straysByKind_[static_cast<int>(*judging_)] += session_.host.StrayClicks() - straysAtBegin_;
  judging_.reset();
  nextFaultTick_ = now + static_cast<std::uint32_t>(Between(pace_.gapLow, pace_.gapHigh)) * 1000;
}

std::string PlayFaults::StraysByFault() const {
  std::string text;
  for (int k = 0; k < kKinds; ++k)
    if (straysByKind_[k] > 0)
      text += std::string(text.empty() ? "" : ",") + Name(static_cast<Kind>(k)) + ":" +
              std::to_string(straysByKind_[k]);
  return text;
}
