#include "vision/capture_probes.h"

#include "vision/pixel_probes.h"

namespace {

constexpr int kEdgeAllowance = 20;  // percent

}  // namespace

RgbImage CaptureProbes::CaptureRect(const Rect& rect) const {
  return CutRect(capture_.image, rect);
}

// An exact search finds a crisp picture where it was captured. Enlarged, every sharp edge of it
// falls between screen pixels at a phase of its own, and the edges' mixed colours differ beyond
// any tolerance from the picture made for the scale; at a scale an exact search allows for the
// edges as the tolerant ones do, but the picture's flat patches, which enlarge to their own
// colour, must match as they do at 100 %.
bool CaptureProbes::FindTemplate(int number, const Rect& rect, Point& point) const {
  return Find(number, rect, point, scale_.IsNatural() ? 0 : kEdgeAllowance, !scale_.IsNatural());
}

bool CaptureProbes::FindTemplateTolerant(int number, const Rect& rect, Point& point,
                                         int allowancePercent) const {
  return Find(number, rect, point, allowancePercent, false);
}

bool CaptureProbes::FindTemplateFlatFirst(int number, const Rect& rect, Point& point,
                                          int allowancePercent) const {
  return Find(number, rect, point, allowancePercent, true);
}

// Enlarged by the browser, a picture blurs, and its neighbours one pixel aside often pass a
// search as well as the true place; the first of them in search order would put everything
// read or clicked around it a pixel off. At a scale the match settles where it fits best, and
// its point is where the picture's own centre pixel begins on the screen, so that offsets from
// it scale as every other page length does.
bool CaptureProbes::Find(int number, const Rect& rect, Point& point, int allowancePercent,
                         bool flatFirst) const {
  const RgbImage* picture = templates_.Find(number, scale_);
  if (!picture)
    return false;
  Point found = point;
  const int budget = AllowanceBudget(allowancePercent, picture->width, picture->height);
  const int tolerance = capture_.matchTolerance;
  bool matched = false;
  if (flatFirst) {
    matched = FindPictureFlatFirst(capture_.image, *picture, FlatPixelsOf(*picture), rect,
                                   tolerance, budget, found);
  } else if (const std::vector<Point>& sample = SampleOf(*picture); !sample.empty()) {
    matched = FindPictureSampledFirst(capture_.image, *picture, sample,
                                      SampleBudget(budget, sample.size(), *picture), rect,
                                      tolerance, budget, found);
  } else {
    matched = FindPicture(capture_.image, *picture, rect, tolerance, budget, found);
  }
  if (!matched)
    return false;
  if (!scale_.IsNatural()) {
    SettleMatch(capture_.image, *picture, rect, found);
    const RgbImage& natural = *templates_.Find(number);
    found.x += scale_.Length(natural.width / 2) - picture->width / 2;
    found.y += scale_.Length(natural.height / 2) - picture->height / 2;
  }
  point = found;
  return true;
}

const std::vector<Point>& CaptureProbes::FlatPixelsOf(const RgbImage& picture) const {
  auto it = flatPixels_.find(&picture);
  if (it == flatPixels_.end())
    it = flatPixels_.emplace(&picture, FlatPixels(picture)).first;
  return it->second;
}

// Enlarged, a picture holds about scale² screen pixels for each page pixel, and a tolerant
// search compares about its budget's worth of pixels for each candidate, which are scale² as
// many: the cost grows with the fourth power of the scale. A first pass on about one pixel of
// every two page pixels brings it back to the square; the candidates it lets through are
// compared whole, so that whatever is found passes the whole search.
const std::vector<Point>& CaptureProbes::SampleOf(const RgbImage& picture) const {
  static const std::vector<Point> kNone;
  if (scale_.IsNatural())
    return kNone;
  auto it = samples_.find(&picture);
  if (it == samples_.end())
    it = samples_.emplace(&picture, SampledPixels(picture, scale_.Area(2))).first;
  return it->second;
}

// The sample's share of the whole budget with room to spare: the differing pixels of a true
// match are never spread quite evenly.
int CaptureProbes::SampleBudget(int budget, std::size_t samplePixels, const RgbImage& picture) {
  const std::size_t pixels = picture.pixels.size();
  const std::size_t share =
      (static_cast<std::size_t>(budget) * samplePixels * 5 / 4 + pixels - 1) / pixels;
  return static_cast<int>(share) + 2;
}

int CaptureProbes::CountColour(Colour colour, const Rect& rect, int tolerance) const {
  return ::CountColour(capture_.image, colour, rect, tolerance);
}
