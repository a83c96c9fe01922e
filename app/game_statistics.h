#pragma once

#include "app/status_panes.h"
#include "engine/table_record.h"

class GameScreen;

// Counts the finished and won games from the records the play cycle reads: each end-of-game
// screen once, however long it stays up.
class GameStatistics {
 public:
  explicit GameStatistics(StatusPanes& panes) : panes_(panes) {}
  virtual ~GameStatistics() = default;

  void UpdateStatistics(const TableRecord& record, const GameScreen& screen);

  int Games() const { return games_; }
  int Won() const { return won_; }

 private:
  StatusPanes& panes_;
  int games_ = 0;
  int won_ = 0;
  // Starts set, so an end-of-game screen showing at start-up is counted once.
  bool gameOpen_ = true;
};
