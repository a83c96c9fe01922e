#include "reftable/table_random.h"

int TableRandom::Below(int n) {
  if (n < 2)
    return 0;
  // Rejection keeps every value equally likely.
  const std::uint32_t bound = static_cast<std::uint32_t>(n);
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  std::uint32_t draw;
  do {
    draw = static_cast<std::uint32_t>(engine_());
  } while (draw >= limit);
  return static_cast<int>(draw % bound);
}

std::uint64_t TableRandom::Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}
