#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Seeded mutations of valid inputs, the way a fuzzer starts from a corpus: bit flips, cuts,
// inserted and repeated bytes, and numbers as large as their type holds written over what was
// there. A seed replays a run exactly; the number of runs, not time, bounds a test.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}

  int Below(std::size_t bound) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(bound) - 1)(random_);
  }

  std::string Mutate(std::string bytes) {
    for (int n = 1 + Below(4); n > 0; --n)
      MutateOnce(bytes);
    return bytes;
  }

  std::vector<int> Mutate(std::vector<int> values) {
    static constexpr int kExtremes[] = {INT_MIN, INT_MIN + 1, -9999, -256, -1,   0,
                                        1,       4096,        4097,  2000, 2004, INT_MAX};
    for (int n = 1 + Below(4); n > 0; --n) {
      const int at = values.empty() ? 0 : Below(values.size());
      switch (values.empty() ? 3 : Below(4)) {
        case 0:
          values[at] ^= 1 << Below(31);
          break;
        case 1:
          values[at] = kExtremes[Below(std::size(kExtremes))];
          break;
        case 2:
          values.resize(static_cast<std::size_t>(at));
          break;
        default:
          values.insert(values.begin() + at, kExtremes[Below(std::size(kExtremes))]);
      }
    }
    return values;
  }

 private:
  void MutateOnce(std::string& bytes) {
    static const std::string kHuge[] = {
        "\xFF\xFF\xFF\xFF",     "\x7F\xFF\xFF\xFF", std::string("\x80\0\0\0", 4),
        "99999999999999999999", "-2147483648",      "4294967296"};
    // One change in four lands among the first bytes, where headers declare sizes and kinds.
    const std::size_t span = Below(4) == 0 ? std::min<std::size_t>(bytes.size(), 64) : bytes.size();
    const std::size_t at = span == 0 ? 0 : static_cast<std::size_t>(Below(span));
    switch (bytes.empty() ? 2 : Below(5)) {
      case 0:
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
        break;
      case 1:
        bytes.resize(at);
        break;
      case 2:
        bytes.insert(at, std::string(1 + Below(8), static_cast<char>(Below(256))));
        break;
      case 3:
        bytes.insert(at, bytes.substr(at, static_cast<std::size_t>(Below(64))));
        break;
      default: {
        const std::string& huge = kHuge[Below(std::size(kHuge))];
        bytes.replace(at, huge.size(), huge);
      }
    }
  }

  std::mt19937 random_;
};
