#include "app/high_density_layout.h"

namespace {

constexpr int kBackgroundWidth = 227;
constexpr int kBackgroundHeight = 328;

// The height factor in hundredths.
int HeightPercent(int dotsPerInchSum) {
  if (dotsPerInchSum < 242)
    return 118;
  if (dotsPerInchSum < 290)
    return 121;
  return 139;
}

}  // namespace

std::optional<HighDensityLayout> HighDensityLayoutFor(int dotsPerInchSum) {
  if (dotsPerInchSum < 194)
    return std::nullopt;
  HighDensityLayout layout;
  layout.panel = {8, 11, 8 + 220, 11 + 180};
  // Integer hundredths truncate exactly as the factors 1.03 and 1.18 ... 1.39 are meant to.
  layout.windowWidth = kBackgroundWidth * 103 / 100;
  layout.windowHeight = kBackgroundHeight * HeightPercent(dotsPerInchSum) / 100;
  return layout;
}
