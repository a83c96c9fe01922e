#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "engine/additive_rand.h"

// Where "the current time in seconds" comes from when the generator is seeded. Tests and
// tavlo-lab replace it with a fixed seed so that a search is reproducible on the same C library.
using SeedSource = std::function<unsigned()>;
unsigned CurrentTimeSeconds();
SeedSource FixedSeed(unsigned seed);

// The system's one pseudo-random generator: the C library's rand(), seeded with the time. A
// source with a private generator draws glibc's rand() sequence from a state of its own instead,
// so that searches running side by side (the lab's duels) neither share nor disturb one sequence.
class RandomSource {
 public:
  enum class Generator { kCLibrary, kPrivate };

  explicit RandomSource(SeedSource seeds = CurrentTimeSeconds,
                        Generator generator = Generator::kCLibrary)
      : seeds_(std::move(seeds)) {
    if (generator == Generator::kPrivate)
      private_.emplace();
  }
  virtual ~RandomSource() = default;

  void SeedWithTime();
  int Rand();
  // Reseeds with the time, draws rand() % n, and hands out that value and n - 1 minus it on
  // alternate calls. n below 1 has no meaningful answer and gives 0 without drawing.
  int RandomBelow(int n);

 private:
  SeedSource seeds_;
  std::optional<AdditiveRand> private_;
  std::atomic<bool> mirrored_{false};
};
