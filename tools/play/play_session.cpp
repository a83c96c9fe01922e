#include "tools/play/play_session.h"

#include <chrono>
#include <thread>

#include "app/rgb_canvas.h"

namespace {

constexpr int kWatchSliceMs = 100;
constexpr std::uint32_t kHangMs = 60'000;
constexpr std::uint32_t kQuestionEveryMs = 75'000;

}  // namespace

TableHost::Options PlaySession::HostOptions(const PlayOptions& options) {
  TableHost::Options host;
  host.layout = options.layout;
  host.look = options.look;
  host.opponentThinkMs = options.opponentThinkMs;
  host.feltSeed = options.seed;
  host.inviteFirst = true;
  return host;
}

SettingsValues PlaySession::Settings(const PlayOptions& options) {
  SettingsValues settings;
  settings.playSpeed = options.playSpeed;
  settings.alwaysPlayAgain = options.alwaysPlayAgain;
  settings.playTime = options.playTime;
  settings.alwaysHint = options.alwaysHint;
  settings.strongEngine = options.strongEngine;
  return settings;
}

PlaySession::PlaySession(const PlayOptions& options)
    : desktop(SimDesktopConfig{SimScreenLayout::ScaledDisplay(options.scale.dpi)}),
      game(GameConfig{.seed = options.seed, .targetScore = options.targetScore}),
      opponent(options.seed + 1, 300),
      host(desktop, game, opponent, HostOptions(options)),
      window(desktop, {options.scale.Length(1000), 40}),
      tavlo(desktop, window, Settings(options), FixedSeed(options.seed)),
      options_(options) {
  tavlo.flags.alwaysPlayAgain = options.alwaysPlayAgain;
  window.onRecord = [this](const TableRecord& record) { panel.SetRecord(record); };
  window.onHints = [this](const HintList& hints) { panel.SetHints(hints); };
  window.onNotice = [this](const std::string& text) { panel.SetNotice(text); };
  window.paintPanel = [this] { return panelImage_; };
  panel.invalidate = [this] { panelDirty_ = true; };
  desktop.SetTimerHandler([this](int id) { OnTimer(id); });
  tavlo.cycle.Start();
  startTick_ = desktop.TickCount();
  lastProgressTick_ = startTick_;
  nextQuestionTick_ = startTick_ + kQuestionEveryMs;
  signature_ = GameSignature();
}

// The search runs in real time while virtual time stands still, so every tick finds the engine
// where the same seed left it.
void PlaySession::WaitForTheSearch() const {
  while (tavlo.engine.IsThinking())
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void PlaySession::OnTimer(int id) {
  WaitForTheSearch();
  tavlo.cycle.OnTimer(id);
  if (afterTimer)
    afterTimer(id);
  PaintPanel();
}

// As a window's paint: once the handlers are done, for all the invalidations they made.
void PlaySession::PaintPanel() {
  if (!panelDirty_)
    return;
  panelDirty_ = false;
  panelImage_ = RgbImage(TavloDisplay::kWidth, TavloDisplay::kHeight);
  RgbCanvas canvas(panelImage_);
  panel.Paint(canvas);
}

void PlaySession::ClickAutoPlay() {
  const Point centre = window.AutoPlayButtonCentre();
  desktop.UserPress(centre);
  desktop.UserRelease();
  desktop.Post([this] {
    WaitForTheSearch();
    tavlo.cycle.ToggleAutoPlay();
  });
}

void PlaySession::PressShowHint() {
  WaitForTheSearch();
  tavlo.cycle.ShowHint();
  PaintPanel();
}

void PlaySession::PressPlayHint() {
  WaitForTheSearch();
  tavlo.cycle.PlayHint();
  PaintPanel();
}

std::string PlaySession::GameSignature() const {
  return std::to_string(static_cast<int>(game.GetPhase())) + "/" +
         std::to_string(game.HandsPlayed()) + "/" + std::to_string(game.DiscardsThisHand()) + "/" +
         std::to_string(game.StockSize()) + "/" + std::to_string(game.Hand(0).size()) + "/" +
         std::to_string(game.Hand(1).size()) + "/" +
         std::to_string(static_cast<int>(host.Screen())) + "/" + std::to_string(gamesFinished_);
}

void PlaySession::Watch() {
  const Phase phase = game.GetPhase();
  if (phase == Phase::kGameOver && !gameOverCounted_) {
    gameOverCounted_ = true;
    ++gamesFinished_;
    if (game.GameWinner() == 0)
      ++gamesWon_;
  } else if (phase != Phase::kGameOver) {
    gameOverCounted_ = false;
  }
  const bool handOver = phase == Phase::kHandOver || phase == Phase::kGameOver;
  if (handOver && !handOverCounted_)
    ++handsFinished_;
  handOverCounted_ = handOver;

  const std::string signature = GameSignature();
  if (signature != signature_) {
    signature_ = signature;
    lastProgressTick_ = desktop.TickCount();
  }
  if (options_.questions && options_.layout == PageLayout::kTall &&
      static_cast<std::int32_t>(desktop.TickCount() - nextQuestionTick_) >= 0) {
    nextQuestionTick_ += kQuestionEveryMs;
    host.PlayerAsksToJoin();
    host.OpponentLeaves();
  }
}

void PlaySession::Run(int ms, const std::function<bool()>& until) {
  for (int ran = 0; ran < ms; ran += kWatchSliceMs) {
    desktop.RunFor(kWatchSliceMs);
    Watch();
    if (everySlice)
      everySlice();
    if (until && until())
      return;
  }
}

bool PlaySession::PlayGames(int games, std::uint64_t limitMs) {
  const int target = gamesFinished_ + games;
  const std::uint64_t end = VirtualMs() + limitMs;
  // A game counts once Tavlo has moved on from its end: into the next game, or out of AutoPlay.
  const auto done = [&] {
    return gamesFinished_ >= target &&
           (game.GetPhase() != Phase::kGameOver || !tavlo.cycle.IsAutoPlay());
  };
  while (!done()) {
    Run(kWatchSliceMs);
    if (StillMs() >= kHangMs || VirtualMs() >= end)
      return false;
  }
  return true;
}
