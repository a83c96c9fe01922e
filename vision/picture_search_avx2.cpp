// Compiled for AVX2; called only where the processor has it.
#include <immintrin.h>

#include "vision/picture_search_kernel.h"

namespace {

// Eight candidates in one register of eight pixels.
struct Avx2Lanes {
  using Counter = __m256i;
  using Tolerance = __m256i;

  // The fourth byte is 0 in every colour and set only in outside pixels: its tolerance of 0
  // makes them match nothing.
  static Tolerance MakeTolerance(int tolerance) { return _mm256_set1_epi32(tolerance * 0x010101); }
  static Counter Load(const std::int32_t* values) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(values));
  }
  static void Store(const Counter& counter, std::int32_t* values) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(values), counter);
  }
  static void AddMatches(Counter& counter, const Colour* pixels, Colour colour,
                         const Tolerance& tolerance) {
    const __m256i templatePixel = _mm256_set1_epi32(static_cast<int>(colour));
    const __m256i image = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    const __m256i difference = _mm256_or_si256(_mm256_subs_epu8(image, templatePixel),
                                               _mm256_subs_epu8(templatePixel, image));
    const __m256i matches =
        _mm256_cmpeq_epi32(_mm256_subs_epu8(difference, tolerance), _mm256_setzero_si256());
    counter = _mm256_sub_epi32(counter, matches);
  }
  static bool AllBelow(const Counter& counter, std::int32_t needed) {
    const __m256i below = _mm256_cmpgt_epi32(_mm256_set1_epi32(needed), counter);
    return _mm256_movemask_epi8(below) == -1;
  }
};

}  // namespace

bool SearchWithAvx2(const SearchArea& area, long long& column, long long& row) {
  return SearchCandidates<Avx2Lanes>(area, column, row);
}
