#include "engine/additive_rand.h"

void AdditiveRand::Seed(unsigned seed) {
  // As glibc: a seed of 0 counts as 1, and the words come from 16807 * w mod (2^31 - 1), worked
  // out in Schrage's way on the seed taken as a signed 32-bit word.
  if (seed == 0)
    seed = 1;
  std::int32_t word = static_cast<std::int32_t>(seed);
  state_[0] = word;
  for (int i = 1; i < kDegree; ++i) {
    const std::int64_t high = word / 127773;
    const std::int64_t low = word % 127773;
    word = static_cast<std::int32_t>(16807 * low - 2836 * high);
    if (word < 0)
      word += 2147483647;
    state_[i] = word;
  }
  front_ = kSeparation;
  rear_ = 0;
  for (int i = 0; i < 10 * kDegree; ++i)
    Next();
}

int AdditiveRand::Next() {
  // The sum wraps modulo 2^32; the lowest bit, the least random, is dropped.
  const std::uint32_t sum =
      static_cast<std::uint32_t>(state_[front_]) + static_cast<std::uint32_t>(state_[rear_]);
  state_[front_] = static_cast<std::int32_t>(sum);
  front_ = (front_ + 1) % kDegree;
  rear_ = (rear_ + 1) % kDegree;
  return static_cast<int>(sum >> 1);
}
