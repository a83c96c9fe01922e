#pragma once

#include <cstdint>
#include <functional>

// The clock the table runs on: virtual time on the simulated desktop, a window's timer in the
// Windows program. Tasks due at the same tick run in the order they were asked for.
class TableScheduler {
 public:
  virtual ~TableScheduler() = default;
  virtual std::uint32_t NowTick() const = 0;
  virtual void RunAt(std::uint32_t tick, std::function<void()> task) = 0;
};
