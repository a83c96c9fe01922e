#pragma once

#include <functional>
#include <ostream>

// The progress of a long duel, one line at a time: whenever a few seconds have passed since the
// last line, and after the last game. A game can take seconds, so a share of the games would
// leave a long run silent for minutes. Games played on several threads are reported one at a
// time (the duel holds a lock), so the lines never interleave.
class DuelProgress {
 public:
  using Clock = std::function<double()>;  // seconds from any fixed point
  static constexpr double kInterval = 2.0;

  DuelProgress(std::ostream& out, int games, Clock clock);

  void GameDone(int played, int wins);

 private:
  std::ostream& out_;
  int games_;
  Clock clock_;
  double start_;
  double lastLine_;
};

// The steady clock, in seconds.
double SteadySeconds();
