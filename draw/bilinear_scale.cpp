#include "draw/bilinear_scale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kFractionBits = 8;
constexpr int kOne = 1 << kFractionBits;

// Where each new pixel's centre falls on the old row or column: the old pixel to its left (or
// above) and the weight of the next one, in 1/256.
struct Sample {
  int first;
  int second;
  int weight;
};

std::vector<Sample> Samples(int oldLength, int newLength) {
  std::vector<Sample> samples(static_cast<std::size_t>(newLength));
  for (int i = 0; i < newLength; ++i) {
    // (i + 0.5) * old / new - 0.5, in 1/256 of a pixel, rounded.
    const std::int64_t numerator =
        (std::int64_t{2} * i + 1) * oldLength * kOne - std::int64_t{newLength} * kOne;
    const std::int64_t denominator = std::int64_t{2} * newLength;
    const std::int64_t position = numerator >= 0 ? (numerator + denominator / 2) / denominator : -1;
    const int whole =
        static_cast<int>(std::clamp<std::int64_t>(position >> kFractionBits, 0, oldLength - 1));
    const int weight =
        position < 0 || whole == oldLength - 1 ? 0 : static_cast<int>(position & (kOne - 1));
    samples[static_cast<std::size_t>(i)] = {whole, std::min(whole + 1, oldLength - 1), weight};
  }
  return samples;
}

int Channel(Colour c, int shift) {
  return static_cast<int>(c >> shift & 0xFF);
}

int Mix(int a, int b, int weight) {
  return a * (kOne - weight) + b * weight;
}

}  // namespace

RgbImage ScaleBilinear(const RgbImage& picture, int width, int height) {
  if (picture.Empty() || width <= 0 || height <= 0)
    return {};
  const std::vector<Sample> columns = Samples(picture.width, width);
  const std::vector<Sample> rows = Samples(picture.height, height);
  RgbImage scaled(width, height);
  for (int y = 0; y < height; ++y) {
    const Sample& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const Sample& column = columns[static_cast<std::size_t>(x)];
      const Colour a = picture.At(column.first, row.first);
      const Colour b = picture.At(column.second, row.first);
      const Colour c = picture.At(column.first, row.second);
      const Colour d = picture.At(column.second, row.second);
      Colour mixed = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int top = Mix(Channel(a, shift), Channel(b, shift), column.weight);
        const int bottom = Mix(Channel(c, shift), Channel(d, shift), column.weight);
        const int value = (Mix(top, bottom, row.weight) + kOne * kOne / 2) >> (2 * kFractionBits);
        mixed |= static_cast<Colour>(value) << shift;
      }
      scaled.At(x, y) = mixed;
    }
  }
  return scaled;
}
