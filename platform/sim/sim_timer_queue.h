#pragma once

#include <cstdint>
#include <map>
#include <optional>

// The main window's timers. A timer that has expired holds one pending tick however many
// periods it missed, as the system's timer messages coalesce; delivering the tick reschedules
// it on its own period grid past the moment of delivery.
class SimTimerQueue {
 public:
  // Arms or re-arms: the first tick is one period from `now`.
  void Arm(int id, int periodMs, std::uint64_t now);
  void Kill(int id) { timers_.erase(id); }
  int Period(int id) const;       // 0 when not armed
  std::uint64_t NextDue() const;  // SimClock::kNever when none is armed

  // Takes the pending tick that expired first among those expired by `limit` (ties: the one
  // armed first), rescheduling its timer past `now`. Nothing when none is pending.
  std::optional<int> TakeDue(std::uint64_t limit, std::uint64_t now);

 private:
  struct Timer {
    int periodMs = 0;
    std::uint64_t due = 0;
    std::uint64_t armedSequence = 0;
  };
  std::map<int, Timer> timers_;
  std::uint64_t nextSequence_ = 0;
};
