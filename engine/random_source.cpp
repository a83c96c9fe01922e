#include "engine/random_source.h"

#include <cstdlib>
#include <ctime>

unsigned CurrentTimeSeconds() {
  return static_cast<unsigned>(std::time(nullptr));
}

SeedSource FixedSeed(unsigned seed) {
  return [seed] { return seed; };
}

void RandomSource::SeedWithTime() {
  if (private_)
    private_->Seed(seeds_());
  else
    std::srand(seeds_());
}

int RandomSource::Rand() {
  return private_ ? private_->Next() : std::rand();
}

int RandomSource::RandomBelow(int n) {
  if (n < 1)
    return 0;
  SeedWithTime();
  const int value = Rand() % n;
  bool mirrored = mirrored_.load();
  while (!mirrored_.compare_exchange_weak(mirrored, !mirrored)) {
  }
  return mirrored ? n - 1 - value : value;
}
