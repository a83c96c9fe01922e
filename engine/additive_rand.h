#pragma once

#include <array>
#include <cstdint>

// A generator of the engine's own that gives, for the same seed, the very sequence glibc's
// srand()/rand() give: its additive feedback generator over 31 words, seeded by the minimal
// standard generator and run 310 steps before the first output. Unlike rand() it holds its state
// in the object, so searches on several threads each draw their own sequence.
class AdditiveRand {
 public:
  explicit AdditiveRand(unsigned seed = 1) { Seed(seed); }

  void Seed(unsigned seed);
  // From 0 to 2^31 - 1, as rand() answers.
  int Next();

 private:
  static constexpr int kDegree = 31;
  static constexpr int kSeparation = 3;

  std::array<std::int32_t, kDegree> state_{};
  int front_ = kSeparation;  // the word that takes the sum
  int rear_ = 0;
};
