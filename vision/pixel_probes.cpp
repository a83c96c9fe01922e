#include "vision/pixel_probes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "vision/picture_search.h"

namespace {

// Room past the last candidate for a whole group of compared candidates.
constexpr int kSpareColumns = 8;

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
  static const SearchKernel kernel = BestSearchKernel();
  return FindPictureWith(kernel, capture, picture, rect, tolerance, budget, point);
}

bool ProcessorHasAvx2() {
  return __builtin_cpu_supports("avx2");
}

SearchKernel BestSearchKernel() {
  return ProcessorHasAvx2() ? SearchWithAvx2 : SearchWithSse2;
}

namespace {

struct Comparison {
  std::vector<Colour> colours;
  std::vector<long long> offsets;
};

Comparison ComparisonOf(const RgbImage& picture, const std::vector<Point>* pixels,
                        long long stride) {
  Comparison comparison;
  const auto add = [&](int x, int y) {
    comparison.colours.push_back(picture.At(x, y) & 0xFFFFFF);
    comparison.offsets.push_back(y * stride + x);
  };
  if (pixels) {
    for (const Point& p : *pixels)
      add(p.x, p.y);
  } else {
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        add(x, y);
  }
  return comparison;
}

// A sampled search: each candidate is compared on the sample first (at most sampleBudget of it
// differing), and as a whole only when that passes.
struct Sample {
  const std::vector<Point>& pixels;
  int budget;
};

bool SearchPicture(SearchKernel kernel, const RgbImage& capture, const RgbImage& picture,
                   const Sample* sample, const Rect& rect, int tolerance, int budget,
                   Point& point) {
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

  // The area those candidates cover. Where it lies wholly in the capture, with a whole group of
  // lanes' room after its last pixel, the candidates are compared where they lie; otherwise on a
  // copy with outside pixels around it (a copy of a large area costs more than the search).
  const long long areaWidth = lLast - lFirst + w, areaHeight = tLast - tFirst + h;
  const long long left = rect.left + lFirst, top = rect.top + tFirst;
  const bool inCapture =
      left >= 0 && top >= 0 && left + areaWidth <= capture.width &&
      top + areaHeight <= capture.height &&
      (top + areaHeight - 1) * capture.width + left + areaWidth + kSpareColumns <=
          static_cast<long long>(capture.pixels.size());
  std::vector<Colour> copy;
  const Colour* pixels = nullptr;
  long long stride = 0;
  if (inCapture) {
    stride = capture.width;
    pixels = &capture.pixels[static_cast<std::size_t>(top * stride + left)];
  } else {
    stride = areaWidth + kSpareColumns;
    copy.assign(static_cast<std::size_t>(stride * areaHeight), kOutsidePixel);
    CopyInside(capture, left, top, areaWidth, areaHeight, copy.data(), stride);
    pixels = copy.data();
  }
  const Comparison whole = ComparisonOf(picture, nullptr, stride);
  SearchArea search{pixels,
                    stride,
                    lLast - lFirst + 1,
                    tLast - tFirst + 1,
                    whole.colours.data(),
                    whole.offsets.data(),
                    w * h,
                    std::min(tolerance, 255),
                    budget};
  Comparison sampled;
  if (sample) {
    sampled = ComparisonOf(picture, &sample->pixels, stride);
    search.templateColours = sampled.colours.data();
    search.offsets = sampled.offsets.data();
    search.templatePixels = static_cast<long long>(sampled.colours.size());
    search.budget = sample->budget;
    search.confirmColours = whole.colours.data();
    search.confirmOffsets = whole.offsets.data();
    search.confirmPixels = w * h;
    search.confirmBudget = budget;
  }
  long long column = 0, row = 0;
  return kernel(search, column, row) && found(lFirst + column, tFirst + row);
}

}  // namespace

bool FindPictureWith(SearchKernel kernel, const RgbImage& capture, const RgbImage& picture,
                     const Rect& rect, int tolerance, int budget, Point& point) {
  return SearchPicture(kernel, capture, picture, nullptr, rect, tolerance, budget, point);
}

bool FindPictureSampledFirst(const RgbImage& capture, const RgbImage& picture,
                             const std::vector<Point>& sample, int sampleBudget, const Rect& rect,
                             int tolerance, int budget, Point& point) {
  static const SearchKernel kernel = BestSearchKernel();
  if (sample.empty())
    return SearchPicture(kernel, capture, picture, nullptr, rect, tolerance, budget, point);
  const Sample sampled{sample, sampleBudget};
  return SearchPicture(kernel, capture, picture, &sampled, rect, tolerance, budget, point);
}

// One pixel in about `oneIn`, chosen by a hash of its place so that no row, column or phase of
// the picture is favoured: at a scale, the pixels that differ from the picture made for it lie
// along its enlarged edges, in stripes that a regular grid would take all of or none of.
std::vector<Point> SampledPixels(const RgbImage& picture, int oneIn) {
  std::vector<Point> sample;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      std::uint32_t hash =
          static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
      hash ^= hash >> 15;
      hash *= 0x2C1B3C6Du;
      hash ^= hash >> 12;
      if (hash % static_cast<std::uint32_t>(oneIn) == 0)
        sample.push_back({x, y});
    }
  return sample;
}

// Neighbours this close make a patch flat: a page pixel of it falls on the screen at any phase
// within this of the picture made for the scale.
constexpr int kFlatSpread = 8;

std::vector<Point> FlatPixels(const RgbImage& picture) {
  std::vector<Point> flat;
  for (int y = 1; y + 1 < picture.height; ++y)
    for (int x = 1; x + 1 < picture.width; ++x) {
      const Colour colour = picture.At(x, y);
      bool same = true;
      for (int dy = -1; dy <= 1 && same; ++dy)
        for (int dx = -1; dx <= 1 && same; ++dx)
          same = ColourWithin(picture.At(x + dx, y + dy), colour, kFlatSpread);
      if (same)
        flat.push_back({x, y});
    }
  // Spread out, so that a candidate on a similar patch fails soon: every seventh in turn.
  std::vector<Point> spread;
  constexpr std::size_t kStep = 7;
  for (std::size_t start = 0; start < std::min(kStep, flat.size()); ++start)
    for (std::size_t i = start; i < flat.size(); i += kStep)
      spread.push_back(flat[i]);
  return spread;
}

bool FindPictureFlatFirst(const RgbImage& capture, const RgbImage& picture,
                          const std::vector<Point>& flat, const Rect& rect, int tolerance,
                          int budget, Point& point) {
  return FindPictureSampledFirst(capture, picture, flat, 0, rect, tolerance, budget, point);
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

namespace {

std::int64_t Difference(const RgbImage& capture, const RgbImage& picture, int left, int top) {
  std::int64_t sum = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Colour a = capture.At(left + x, top + y), b = picture.At(x, y);
      for (int shift = 0; shift < 24; shift += 8)
        sum += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
    }
  return sum;
}

}  // namespace

void SettleMatch(const RgbImage& capture, const RgbImage& picture, const Rect& rect, Point& point) {
  const int matchLeft = point.x - picture.width / 2, matchTop = point.y - picture.height / 2;
  const int lowestLeft = std::max(rect.left, 0), lowestTop = std::max(rect.top, 0);
  const int highestLeft = std::min(rect.right, capture.width - 1) - picture.width + 1;
  const int highestTop = std::min(rect.bottom, capture.height - 1) - picture.height + 1;
  std::int64_t best = -1;
  Point settled = point;
  for (int top = matchTop - 1; top <= matchTop + 1; ++top)
    for (int left = matchLeft - 1; left <= matchLeft + 1; ++left) {
      if (left < lowestLeft || top < lowestTop || left > highestLeft || top > highestTop)
        continue;
      const std::int64_t difference = Difference(capture, picture, left, top);
      if (best < 0 || difference < best) {
        best = difference;
        settled = {left + picture.width / 2, top + picture.height / 2};
      }
    }
  point = settled;
}
