#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The table's own generator: the shuffles, the first dealer and the baseline opponent's tie
// breaks. It is separate from the C library generator that the engine reseeds at every search,
// so the engine's draws never disturb the deal. The draws below use the raw 32-bit outputs, not
// the standard distributions, whose results differ between standard libraries.
class TableRandom {
 public:
  explicit TableRandom(std::uint64_t seed) : engine_(static_cast<std::uint32_t>(Mix(seed))) {}
  virtual ~TableRandom() = default;

  // Uniform in [0, n); 0 when n < 2.
  int Below(int n);

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
      std::swap(items[i], items[Below(i + 1)]);
  }

  // Spreads neighbouring seeds apart (splitmix64), so that seeds 1, 2, 3 ... give unrelated runs.
  static std::uint64_t Mix(std::uint64_t value);
  // One seed from several numbers, e.g. a duel's seed, a game number and a seat.
  static std::uint64_t Combine(std::uint64_t a, std::uint64_t b) { return Mix(a ^ Mix(b)); }

 private:
  std::mt19937 engine_;
};
