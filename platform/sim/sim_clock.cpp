#include "platform/sim/sim_clock.h"

#include <algorithm>

std::uint64_t SimClock::MomentOf(std::uint32_t tick) const {
  const auto ahead = static_cast<std::int32_t>(tick - TickCount());
  return ahead <= 0 ? now_ : now_ + static_cast<std::uint64_t>(ahead);
}

void SimClock::SetAlarm(std::uint64_t when, std::function<void()> action) {
  alarms_.emplace(std::max(when, now_), std::move(action));
}

std::uint64_t SimClock::NextAlarm() const {
  return alarms_.empty() ? kNever : alarms_.begin()->first;
}

void SimClock::AdvanceTo(std::uint64_t when) {
  while (!alarms_.empty() && alarms_.begin()->first <= when) {
    auto alarm = alarms_.extract(alarms_.begin());
    now_ = std::max(now_, alarm.key());
    // An alarm may set further alarms or move time itself; taking it out first keeps that safe.
    alarm.mapped()();
  }
  now_ = std::max(now_, when);
}
