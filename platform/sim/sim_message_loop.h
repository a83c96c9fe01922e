#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_timer_queue.h"

// The user-interface thread of the simulated program: its clock, its timers and its message
// queue. Posted messages (a button press of the main window, say) come before timer ticks, as
// the system generates timer messages only for an otherwise empty queue.
class SimMessageLoop {
 public:
  using TimerHandler = std::function<void(int id)>;

  explicit SimMessageLoop(std::uint32_t startTick) : clock_(startTick) {}

  SimClock& Clock() { return clock_; }
  const SimClock& Clock() const { return clock_; }

  // The thread is blocked: time passes and alarms run, but nothing is delivered.
  void Sleep(int ms);
  // Delivers every posted message that is available and every timer tick pending when the call
  // starts. Handlers may pump, sleep, post, arm and kill timers (their own included).
  void PumpMessages();

  void SetTimerHandler(TimerHandler handler) { timerHandler_ = std::move(handler); }
  void SetTimer(int id, int periodMs) { timers_.Arm(id, periodMs, clock_.Now()); }
  void KillTimer(int id) { timers_.Kill(id); }
  int TimerPeriod(int id) const { return timers_.Period(id); }

  // The message enters the queue at `when` and runs at the first pump from then on.
  void Post(std::uint64_t when, std::function<void()> message);

  // Like the program's message loop waiting for its next event: time moves to each next timer
  // expiry, alarm or message in turn and what is due is delivered, up to `until`.
  void RunUntil(std::uint64_t until);

 private:
  bool RunOneMessage();

  SimClock clock_;
  SimTimerQueue timers_;
  TimerHandler timerHandler_;
  // Keyed by (moment available, order of posting).
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::function<void()>> messages_;
  std::uint64_t nextMessage_ = 0;
};
