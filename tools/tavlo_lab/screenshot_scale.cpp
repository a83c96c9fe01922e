#include "tools/tavlo_lab/screenshot_scale.h"

#include <cstdlib>
#include <limits>

#include "vision/template_store.h"

namespace {

constexpr int kCandidateDpis[] = {96, 120, 144, 168, 192};
// The mean difference of a channel, in levels, below which a picture is taken to be shown.
constexpr double kCloseAgreement = 12.0;

// The mean difference per channel between the picture and the frame at `at`; none when the
// picture does not lie wholly on the frame.
std::optional<double> MeanDifference(const RgbImage& frame, Point at, const RgbImage& picture) {
  if (at.x < 0 || at.y < 0 || at.x + picture.width > frame.width ||
      at.y + picture.height > frame.height || picture.Empty())
    return std::nullopt;
  long long total = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Colour a = picture.At(x, y), b = frame.At(at.x + x, at.y + y);
      for (int shift = 0; shift < 24; shift += 8)
        total +=
            std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
  return static_cast<double>(total) / (3.0 * picture.width * picture.height);
}

}  // namespace

std::optional<GameScale> DetectScreenshotScale(const RgbImage& frame, Point origin,
                                               const std::map<int, Rect>& cuts,
                                               const std::vector<int>& numbers) {
  const TemplateStore store(ProgramPictures());
  std::optional<GameScale> best;
  double bestDifference = std::numeric_limits<double>::max();
  for (const int dpi : kCandidateDpis) {
    const GameScale scale{dpi};
    for (const int number : numbers) {
      const RgbImage* picture = store.Find(number, scale);
      const auto cut = cuts.find(number);
      if (!picture || cut == cuts.end())
        continue;
      const Rect place = scale.Around(origin, cut->second);
      const std::optional<double> difference =
          MeanDifference(frame, {place.left, place.top}, *picture);
      if (difference && *difference < bestDifference) {
        bestDifference = *difference;
        best = scale;
      }
    }
  }
  if (bestDifference > kCloseAgreement)
    return std::nullopt;
  return best;
}
