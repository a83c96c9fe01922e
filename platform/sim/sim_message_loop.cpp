#include "platform/sim/sim_message_loop.h"

#include <algorithm>

void SimMessageLoop::Sleep(int ms) {
  if (ms > 0) {
    clock_.AdvanceTo(clock_.Now() + static_cast<std::uint64_t>(ms));
  }
}

void SimMessageLoop::Post(std::uint64_t when, std::function<void()> message) {
  messages_.emplace(std::pair{std::max(when, clock_.Now()), nextMessage_++}, std::move(message));
}

bool SimMessageLoop::RunOneMessage() {
  if (messages_.empty() || messages_.begin()->first.first > clock_.Now()) {
    return false;
  }
  auto message = messages_.extract(messages_.begin());
  message.mapped()();
  return true;
}

void SimMessageLoop::PumpMessages() {
  // Ticks that expire while handlers run wait for the next pump; otherwise a handler that
  // sleeps longer than its own period would keep this call from ever returning.
  const std::uint64_t limit = clock_.Now();
  for (;;) {
    if (RunOneMessage()) {
      continue;
    }
    const std::optional<int> id = timers_.TakeDue(limit, clock_.Now());
    if (!id) {
      return;
    }
    // A copy, so that a handler replacing the handler does not destroy the running one.
    if (const TimerHandler handler = timerHandler_) {
      handler(*id);
    }
  }
}

void SimMessageLoop::RunUntil(std::uint64_t until) {
  for (;;) {
    PumpMessages();
    std::uint64_t next = std::min(timers_.NextDue(), clock_.NextAlarm());
    if (!messages_.empty()) {
      next = std::min(next, messages_.begin()->first.first);
    }
    if (next > until) {
      break;
    }
    clock_.AdvanceTo(next);
  }
  clock_.AdvanceTo(until);
}
