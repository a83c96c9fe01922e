#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/assistant.h"
#include "app/panel_pictures.h"
#include "app/panel_source.h"
#include "app/tavlo_display.h"
#include "platform/sim/sim_desktop.h"
#include "reftable/baseline_opponent.h"
#include "reftable/gin_game.h"
#include "reftable/host/table_host.h"
#include "tools/play/sim_main_window.h"

struct PlayOptions {
  unsigned seed = 1;
  PageLayout layout = PageLayout::kTall;
  TableLook look = TableLook::kClassic;
  // The display's scale: the table's browser draws its page at it, and Tavlo reads it there. The
  // simulated screen is as large as a scaled display's.
  GameScale scale{};
  int playSpeed = 1;
  bool alwaysPlayAgain = true;
  int playTime = 6;
  bool alwaysHint = true;
  bool strongEngine = false;
  int opponentThinkMs = 300;
  // The tall page asks its questions over the table now and then: a player wants to join, the
  // opponent leaves.
  bool questions = true;
  // The score that ends a game; below the table's own, a game is its first few hands.
  int targetScore = GameConfig{}.targetScore;
};

// Tavlo, whole, on the simulated desktop against the reference table: the table in its browser
// window, the opponent, Tavlo's main window with the assistant behind it. Time is virtual; the
// engine's search runs on its own thread in real time, and the desktop's clock waits for it
// before it lets the next timer tick through, so a run replays identically for a seed.
class PlaySession {
 public:
  explicit PlaySession(const PlayOptions& options);
  virtual ~PlaySession() = default;
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // The user's click on the AutoPlay button (with the real pointer: press, release).
  void ClickAutoPlay();
  // The user's press of "Show Hint" and "Play Hint", handled as the window handles a command:
  // between two messages, once the engine's search has come to rest like at every tick.
  void PressShowHint();
  void PressPlayHint();
  // Runs virtual time, watching the game; stops early when `until` holds.
  void Run(int ms, const std::function<bool()>& until = {});
  // Runs until `games` more games have finished and Tavlo has left the last one's end screen;
  // false when the game made no progress for a virtual minute (a hang), or after `limitMs` of
  // virtual time.
  bool PlayGames(int games, std::uint64_t limitMs);

  int GamesFinished() const { return gamesFinished_; }
  int GamesWon() const { return gamesWon_; }
  int HandsFinished() const { return handsFinished_; }
  std::uint64_t VirtualMs() const { return desktop.TickCount() - startTick_; }
  // Virtual milliseconds since the game last moved on.
  std::uint64_t StillMs() const { return desktop.TickCount() - lastProgressTick_; }

  // Runs after each slice of virtual time the session watches, and after each timer tick the
  // cycle has handled: for faults, frames and the tests' own moves.
  std::function<void()> everySlice;
  std::function<void(int id)> afterTimer;

  SimDesktop desktop;
  GinGame game;
  BaselineOpponent opponent;
  TableHost host;
  SimMainWindow window;
  Assistant tavlo;
  PanelPictures pictures = DrawPanelPictures();
  EnginePanelSource panelSource{tavlo.engine};
  TavloDisplay panel{panelSource, tavlo.memory, tavlo.screen.Points(), tavlo.settings, pictures};
  // The panel as its last paint left it.
  const RgbImage& PanelImage() const { return panelImage_; }

 private:
  static TableHost::Options HostOptions(const PlayOptions& options);
  static SettingsValues Settings(const PlayOptions& options);
  void OnTimer(int id);
  void WaitForTheSearch() const;
  void Watch();
  std::string GameSignature() const;
  void PaintPanel();

  PlayOptions options_;
  RgbImage panelImage_;
  bool panelDirty_ = true;
  std::uint32_t startTick_ = 0;
  int gamesFinished_ = 0;
  int gamesWon_ = 0;
  int handsFinished_ = 0;
  bool gameOverCounted_ = false;
  bool handOverCounted_ = false;
  std::string signature_;
  std::uint32_t lastProgressTick_ = 0;
  std::uint32_t nextQuestionTick_ = 0;
};
