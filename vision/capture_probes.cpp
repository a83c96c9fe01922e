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
  const bool matched =
      flatFirst
          ? FindPictureFlatFirst(capture_.image, *picture, FlatPixelsOf(*picture), rect,
                                 capture_.matchTolerance, budget, found)
          : FindPicture(capture_.image, *picture, rect, capture_.matchTolerance, budget, found);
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

int CaptureProbes::CountColour(Colour colour, const Rect& rect, int tolerance) const {
  return ::CountColour(capture_.image, colour, rect, tolerance);
}
