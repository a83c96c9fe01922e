#pragma once

#include <map>
#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "base/rgb_image.h"
#include "vision/screen_capture.h"
#include "vision/template_store.h"

// The pixel probes on the shared capture: the program's pictures searched by number under the
// capture's current match tolerance. A picture number that does not exist is not found.
class CaptureProbes {
 public:
  CaptureProbes(ScreenCapture& capture, const TemplateStore& templates)
      : capture_(capture), templates_(templates) {}
  virtual ~CaptureProbes() = default;

  ScreenCapture& Capture() const { return capture_; }
  // The tolerance the next searches use; readers set it per test and put 0 back.
  int& MatchTolerance() const { return capture_.matchTolerance; }
  // The scale the game is drawn at: the pictures are searched as they look at it.
  void SetScale(GameScale scale) { scale_ = scale; }
  GameScale Scale() const { return scale_; }

  RgbImage CaptureRect(const Rect& rect) const;
  bool FindTemplate(int number, const Rect& rect, Point& point) const;
  bool FindTemplateTolerant(int number, const Rect& rect, Point& point, int allowancePercent) const;
  // A tolerant search whose allowance is for the picture's edges: its flat patches must match.
  bool FindTemplateFlatFirst(int number, const Rect& rect, Point& point,
                             int allowancePercent) const;
  int CountColour(Colour colour, const Rect& rect, int tolerance) const;

 private:
  bool Find(int number, const Rect& rect, Point& point, int allowancePercent, bool flatFirst) const;
  // The flat pixels of a picture the store holds, found once.
  const std::vector<Point>& FlatPixelsOf(const RgbImage& picture) const;
  // The pixels a tolerant search at a scale compares first, chosen once; none at 100 %.
  const std::vector<Point>& SampleOf(const RgbImage& picture) const;
  static int SampleBudget(int budget, std::size_t samplePixels, const RgbImage& picture);

  ScreenCapture& capture_;
  const TemplateStore& templates_;
  GameScale scale_;
  mutable std::map<const RgbImage*, std::vector<Point>> flatPixels_;
  mutable std::map<const RgbImage*, std::vector<Point>> samples_;
};
