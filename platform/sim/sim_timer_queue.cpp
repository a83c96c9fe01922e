#include "platform/sim/sim_timer_queue.h"

#include <algorithm>
#include <tuple>

#include "platform/sim/sim_clock.h"

namespace {

// The system raises shorter periods to this, and so do we: a zero period would otherwise
// expire forever at one moment.
constexpr int kMinimumPeriodMs = 10;

}  // namespace

void SimTimerQueue::Arm(int id, int periodMs, std::uint64_t now) {
  const int period = std::max(periodMs, kMinimumPeriodMs);
  timers_[id] = {period, now + static_cast<std::uint64_t>(period), nextSequence_++};
}

int SimTimerQueue::Period(int id) const {
  const auto it = timers_.find(id);
  return it == timers_.end() ? 0 : it->second.periodMs;
}

std::uint64_t SimTimerQueue::NextDue() const {
  std::uint64_t next = SimClock::kNever;
  for (const auto& [id, timer] : timers_) {
    next = std::min(next, timer.due);
  }
  return next;
}

std::optional<int> SimTimerQueue::TakeDue(std::uint64_t limit, std::uint64_t now) {
  auto first = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (it->second.due <= limit &&
        (first == timers_.end() || std::tie(it->second.due, it->second.armedSequence) <
                                       std::tie(first->second.due, first->second.armedSequence))) {
      first = it;
    }
  }
  if (first == timers_.end()) {
    return std::nullopt;
  }
  Timer& timer = first->second;
  const std::uint64_t period = static_cast<std::uint64_t>(timer.periodMs);
  if (timer.due <= now) {
    timer.due += ((now - timer.due) / period + 1) * period;
  }
  return first->first;
}
