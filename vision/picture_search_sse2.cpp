#include <emmintrin.h>

#include "vision/picture_search_kernel.h"

namespace {

// Eight candidates in two registers of four pixels.
struct Sse2Lanes {
  struct Counter {
    __m128i low, high;
  };
  using Tolerance = __m128i;

  // The fourth byte is 0 in every colour and set only in outside pixels: its tolerance of 0
  // makes them match nothing.
  static Tolerance MakeTolerance(int tolerance) { return _mm_set1_epi32(tolerance * 0x010101); }
  static Counter Load(const std::int32_t* values) {
    return {_mm_load_si128(reinterpret_cast<const __m128i*>(values)),
            _mm_load_si128(reinterpret_cast<const __m128i*>(values + 4))};
  }
  static void Store(const Counter& counter, std::int32_t* values) {
    _mm_store_si128(reinterpret_cast<__m128i*>(values), counter.low);
    _mm_store_si128(reinterpret_cast<__m128i*>(values + 4), counter.high);
  }
  // -1 in each lane whose pixel lies within the tolerance of the template pixel.
  static __m128i Matches(const Colour* pixels, __m128i templatePixel, __m128i tolerance) {
    const __m128i image = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i difference =
        _mm_or_si128(_mm_subs_epu8(image, templatePixel), _mm_subs_epu8(templatePixel, image));
    return _mm_cmpeq_epi32(_mm_subs_epu8(difference, tolerance), _mm_setzero_si128());
  }
  static void AddMatches(Counter& counter, const Colour* pixels, Colour colour,
                         const Tolerance& tolerance) {
    const __m128i templatePixel = _mm_set1_epi32(static_cast<int>(colour));
    counter.low = _mm_sub_epi32(counter.low, Matches(pixels, templatePixel, tolerance));
    counter.high = _mm_sub_epi32(counter.high, Matches(pixels + 4, templatePixel, tolerance));
  }
  static bool AllBelow(const Counter& counter, std::int32_t needed) {
    const __m128i limit = _mm_set1_epi32(needed);
    return (_mm_movemask_epi8(_mm_cmplt_epi32(counter.low, limit)) &
            _mm_movemask_epi8(_mm_cmplt_epi32(counter.high, limit))) == 0xFFFF;
  }
};

}  // namespace

bool SearchWithSse2(const SearchArea& area, long long& column, long long& row) {
  return SearchCandidates<Sse2Lanes>(area, column, row);
}
