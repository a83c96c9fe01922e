#include "vision/capture_probes.h"

#include "vision/pixel_probes.h"

RgbImage CaptureProbes::CaptureRect(const Rect& rect) const {
  return CutRect(capture_.image, rect);
}

bool CaptureProbes::FindTemplate(int number, const Rect& rect, Point& point) const {
  const RgbImage* picture = templates_.Find(number, scale_);
  return picture && ::FindTemplate(capture_.image, *picture, rect, capture_.matchTolerance, point);
}

bool CaptureProbes::FindTemplateTolerant(int number, const Rect& rect, Point& point,
                                         int allowancePercent) const {
  const RgbImage* picture = templates_.Find(number, scale_);
  return picture && ::FindTemplateTolerant(capture_.image, *picture, rect, capture_.matchTolerance,
                                           allowancePercent, point);
}

int CaptureProbes::CountColour(Colour colour, const Rect& rect, int tolerance) const {
  return ::CountColour(capture_.image, colour, rect, tolerance);
}
