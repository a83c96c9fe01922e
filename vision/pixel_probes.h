#pragma once

#include "base/geometry.h"
#include "base/rgb_image.h"

#include <vector>

// The pixel operations every reader is built on. Rectangles are inclusive and in the capture's
// coordinates. Pixels of a rectangle that lie outside the capture match nothing: they are
// never counted, never text and never part of a match.

// The stand-in for a pixel outside the capture in a cut: no 24-bit colour is within any
// tolerance of it.
inline constexpr Colour kOutsidePixel = 0xFF000000u;

// Each of red, green and blue within ±tolerance; an outside pixel matches nothing.
inline bool ColourWithin(Colour a, Colour b, int tolerance) {
  if ((a | b) & kOutsidePixel)
    return false;
  for (int shift = 0; shift < 24; shift += 8) {
    const int difference =
        static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (difference > tolerance || -difference > tolerance)
      return false;
  }
  return true;
}

// The pixels of rect, (rect.right - rect.left + 1) × (rect.bottom - rect.top + 1); an empty
// image for an empty rectangle.
RgbImage CutRect(const RgbImage& capture, const Rect& rect);

// How many of a template's pixels may differ in a tolerant search: allowance percent of the
// template's area, truncated, computed in single precision.
int AllowanceBudget(int allowancePercent, int width, int height);

// Searches rect for the template, candidates row by row from the top and left to right; the
// first candidate with at most `budget` differing pixels is the match, and point becomes the
// centre of it. A failed search leaves point as it was.
bool FindPicture(const RgbImage& capture, const RgbImage& picture, const Rect& rect, int tolerance,
                 int budget, Point& point);

inline bool FindTemplate(const RgbImage& capture, const RgbImage& picture, const Rect& rect,
                         int tolerance, Point& point) {
  return FindPicture(capture, picture, rect, tolerance, 0, point);
}

inline bool FindTemplateTolerant(const RgbImage& capture, const RgbImage& picture, const Rect& rect,
                                 int tolerance, int allowancePercent, Point& point) {
  const int budget = AllowanceBudget(allowancePercent, picture.width, picture.height);
  return FindPicture(capture, picture, rect, tolerance, budget, point);
}

// As FindPicture, but a candidate is compared as a whole only when at most sampleBudget of
// `sample` (pixels of the picture) differ: a cheaper first pass over many candidates.
bool FindPictureSampledFirst(const RgbImage& capture, const RgbImage& picture,
                             const std::vector<Point>& sample, int sampleBudget, const Rect& rect,
                             int tolerance, int budget, Point& point);
// About one of every `oneIn` pixels of a picture, spread over it without pattern.
std::vector<Point> SampledPixels(const RgbImage& picture, int oneIn);

// The pixels of a picture inside a flat patch of it: the eight around each have its colour.
std::vector<Point> FlatPixels(const RgbImage& picture);

// As FindPicture, but a candidate is compared as a whole only when every one of `flat` (pixels
// of the picture) matches first: where the differing pixels a budget allows for can only be at
// the picture's edges, most candidates fail on their first flat pixel.
bool FindPictureFlatFirst(const RgbImage& capture, const RgbImage& picture,
                          const std::vector<Point>& flat, const Rect& rect, int tolerance,
                          int budget, Point& point);

// Where a match lies best: among the placements of the picture at most one pixel from the one
// centred on point, inside rect and the capture, the one whose channels differ least in sum from
// the capture's (the earlier in search order on a tie). Point becomes its centre.
void SettleMatch(const RgbImage& capture, const RgbImage& picture, const Rect& rect, Point& point);

// The pixels of rect whose channels each lie within ±tolerance of colour.
int CountColour(const RgbImage& capture, Colour colour, const Rect& rect, int tolerance);
