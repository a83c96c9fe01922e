#pragma once

#include "engine/engine.h"

class GameScreen;

// Carries out a hint list on the game with the clicks a user would make, paced by the play
// speed, and stops as soon as AutoPlay is switched off or the game leaves the foreground.
class HintExecutor {
 public:
  HintExecutor(GameScreen& screen, const Engine& engine) : screen_(screen), engine_(engine) {}

  // Always true: a hint that cannot be carried out is dropped without a message.
  bool Execute(const HintList& hints);

 private:
  bool MayGoOn(int action) const;
  void ClickResultPoints();
  void ClickTarget(int action);

  GameScreen& screen_;
  const Engine& engine_;
};
