#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>

// Virtual time in milliseconds. It never wraps; the platform's 32-bit tick count is its low
// half, so a clock started near 2^32 shows the counter's wrap-around. Alarms are actions that
// run as time passes them (the user's hand moves while the program's thread sleeps).
class SimClock {
 public:
  static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

  explicit SimClock(std::uint32_t startTick) : now_(startTick) {}

  std::uint64_t Now() const { return now_; }
  std::uint32_t TickCount() const { return static_cast<std::uint32_t>(now_); }
  // The moment at which the counter reads `tick`, judged as the counter's users judge it (the
  // signed 32-bit distance from now); a tick already passed means now.
  std::uint64_t MomentOf(std::uint32_t tick) const;

  // Alarms due at the same moment run in the order they were set.
  void SetAlarm(std::uint64_t when, std::function<void()> action);
  std::uint64_t NextAlarm() const;
  // Moves time forward to `when`, running each alarm on the way at its own moment.
  void AdvanceTo(std::uint64_t when);

 private:
  std::uint64_t now_;
  std::multimap<std::uint64_t, std::function<void()>> alarms_;
};
