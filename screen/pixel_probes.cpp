#include "screen/pixel_probes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <emmintrin.h>

namespace {

// Eight candidates side by side are compared with one template pixel at a time, four pixels to
// an SSE2 register (every x86-64 processor has it).
constexpr int kLanes = 8;
// How many template pixels are compared between two checks for all candidates being rejected.
constexpr int kCheckEvery = 8;

struct Span {
  long long first, count;  // count <= 0 is empty
};

Span Extent(int low, int high) {
  return {low, static_cast<long long>(high) - low + 1};
}

// Copies the part of rect that lies in the capture into `out` (row stride `stride`); the rest
// of `out` must already hold kOutsidePixel.
void CopyInside(const RgbImage& capture, long long left, long long top, long long width,
                long long height, Colour* out, long long stride) {
  const long long x0 = std::max(0LL, left), x1 = std::min<long long>(capture.width, left + width);
  const long long y0 = std::max(0LL, top), y1 = std::min<long long>(capture.height, top + height);
  for (long long y = y0; y < y1; ++y)
    if (x0 < x1)
      std::memcpy(out + (y - top) * stride + (x0 - left), &capture.pixels[y * capture.width + x0],
                  static_cast<std::size_t>(x1 - x0) * sizeof(Colour));
}

// -1 in each 32-bit lane whose pixel lies within the tolerance of the template pixel. The
// tolerance of the fourth byte is 0: it is 0 in every colour and set only in outside pixels.
struct alignas(16) FourPixels {
  Colour lanes[4];
};

inline __m128i Matches(const Colour* pixels, const FourPixels& templatePixels, __m128i tolerance) {
  const __m128i templatePixel = _mm_load_si128(reinterpret_cast<const __m128i*>(&templatePixels));
  const __m128i image = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  const __m128i difference =
      _mm_or_si128(_mm_subs_epu8(image, templatePixel), _mm_subs_epu8(templatePixel, image));
  return _mm_cmpeq_epi32(_mm_subs_epu8(difference, tolerance), _mm_setzero_si128());
}

}  // namespace

RgbImage CutRect(const RgbImage& capture, const Rect& rect) {
  const Span columns = Extent(rect.left, rect.right), rows = Extent(rect.top, rect.bottom);
  if (columns.count <= 0 || rows.count <= 0)
    return {};
  RgbImage cut(static_cast<int>(columns.count), static_cast<int>(rows.count), kOutsidePixel);
  CopyInside(capture, rect.left, rect.top, columns.count, rows.count, cut.pixels.data(),
             columns.count);
  return cut;
}

int AllowanceBudget(int allowancePercent, int width, int height) {
  return static_cast<int>(static_cast<float>(allowancePercent) / 100.0f *
                          static_cast<float>(width * height));
}

bool FindPicture(const RgbImage& capture, const RgbImage& picture, const Rect& rect, int tolerance,
                 int budget, Point& point) {
  const long long w = picture.width, h = picture.height;
  const Span columns = Extent(rect.left, rect.right), rows = Extent(rect.top, rect.bottom);
  if (w <= 0 || h <= 0 || w > columns.count || h > rows.count)
    return false;

  const auto found = [&](long long l, long long t) {
    point = {static_cast<int>(rect.left + l + w / 2), static_cast<int>(rect.top + t + h / 2)};
    return true;
  };
  if (budget >= w * h)
    return found(0, 0);  // every candidate qualifies
  if (tolerance < 0)
    return false;  // no pixel can match

  // A candidate needs pixels in the capture to match, so only candidates that overlap it are
  // tried; the first match among them is the first match among all.
  const long long lFirst = std::max(0LL, -(rect.left + w - 1));
  const long long lLast = std::min(columns.count - w, capture.width - 1LL - rect.left);
  const long long tFirst = std::max(0LL, -(rect.top + h - 1));
  const long long tLast = std::min(rows.count - h, capture.height - 1LL - rect.top);
  if (lFirst > lLast || tFirst > tLast)
    return false;

  // The area those candidates cover, with room for the last group of lanes.
  const long long areaWidth = lLast - lFirst + w, areaHeight = tLast - tFirst + h;
  const long long stride = areaWidth + kLanes;
  std::vector<Colour> area(static_cast<std::size_t>(stride * areaHeight), kOutsidePixel);
  CopyInside(capture, rect.left + lFirst, rect.top + tFirst, areaWidth, areaHeight, area.data(),
             stride);

  // Template pixels in one flat list with their offsets in the area.
  std::vector<FourPixels> templatePixels;
  std::vector<long long> offsets;
  for (long long y = 0; y < h; ++y)
    for (long long x = 0; x < w; ++x) {
      const Colour colour = picture.At(x, y) & 0xFFFFFF;
      templatePixels.push_back({{colour, colour, colour, colour}});
      offsets.push_back(y * stride + x);
    }
  const int channelTolerance = std::min(tolerance, 255);
  const __m128i tolerances = _mm_set1_epi32(channelTolerance * 0x010101);
  const long long pixelCount = w * h;

  for (long long t = 0; t <= tLast - tFirst; ++t) {
    for (long long l = 0; l <= lLast - lFirst; l += kLanes) {
      // Counting matches: a candidate is out once its misses, compared minus matched, pass the
      // budget. Lanes past the last candidate start out.
      const long long lanes = std::min<long long>(kLanes, lLast - lFirst - l + 1);
      alignas(16) std::int32_t matched[kLanes] = {};
      for (long long lane = lanes; lane < kLanes; ++lane)
        matched[lane] = -(1 << 30);
      __m128i matchedLow = _mm_load_si128(reinterpret_cast<const __m128i*>(matched));
      __m128i matchedHigh = _mm_load_si128(reinterpret_cast<const __m128i*>(matched + 4));
      const Colour* base = &area[t * stride + l];
      long long compared = 0;
      bool rejected = false;
      while (compared < pixelCount && !rejected) {
        const long long end = std::min(pixelCount, compared + kCheckEvery);
        for (; compared < end; ++compared) {
          const Colour* pixels = base + offsets[compared];
          matchedLow =
              _mm_sub_epi32(matchedLow, Matches(pixels, templatePixels[compared], tolerances));
          matchedHigh =
              _mm_sub_epi32(matchedHigh, Matches(pixels + 4, templatePixels[compared], tolerances));
        }
        const __m128i needed = _mm_set1_epi32(static_cast<int>(compared - budget));
        const int lowOut = _mm_movemask_epi8(_mm_cmplt_epi32(matchedLow, needed));
        const int highOut = _mm_movemask_epi8(_mm_cmplt_epi32(matchedHigh, needed));
        rejected = lowOut == 0xFFFF && highOut == 0xFFFF;
      }
      if (rejected)
        continue;
      _mm_store_si128(reinterpret_cast<__m128i*>(matched), matchedLow);
      _mm_store_si128(reinterpret_cast<__m128i*>(matched + 4), matchedHigh);
      for (long long lane = 0; lane < lanes; ++lane)
        if (pixelCount - matched[lane] <= budget)
          return found(lFirst + l + lane, tFirst + t);
    }
  }
  return false;
}

int CountColour(const RgbImage& capture, Colour colour, const Rect& rect, int tolerance) {
  const long long x0 = std::max<long long>(0, rect.left);
  const long long x1 = std::min<long long>(capture.width - 1, rect.right);
  const long long y0 = std::max<long long>(0, rect.top);
  const long long y1 = std::min<long long>(capture.height - 1, rect.bottom);
  int count = 0;
  for (long long y = y0; y <= y1; ++y)
    for (long long x = x0; x <= x1; ++x)
      count += ColourWithin(capture.pixels[y * capture.width + x], colour, tolerance);
  return count;
}
