#include "tools/tavlo_lab/duel_progress.h"

#include <chrono>
#include <cstdio>
#include <utility>

DuelProgress::DuelProgress(std::ostream& out, int games, Clock clock)
    : out_(out), games_(games), clock_(std::move(clock)), start_(clock_()), lastLine_(start_) {}

void DuelProgress::GameDone(int played, int wins) {
  const double now = clock_();
  if (played < games_ && now - lastLine_ < kInterval)
    return;
  lastLine_ = now;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", now - start_);
  out_ << "duel: " << played << "/" << games_ << " games, the tested player won " << wins << ", "
       << seconds << " s" << std::endl;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
