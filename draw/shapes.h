#pragma once

#include <cstdint>
#include <vector>

#include "draw/paint.h"

// Outlines drawn with 4 × 4 samples per pixel. Shape coordinates are in eighths of a pixel
// (sub-pixel units) so that designs can be written in pixels with fractions and still be
// tested with whole numbers only.
inline constexpr int kSub = 8;

constexpr int Sub(double pixels) {
  return static_cast<int>(pixels * kSub + (pixels < 0 ? -0.5 : 0.5));
}

struct SubPoint {
  int x = 0;
  int y = 0;
};

// An axis-aligned area in sub-pixel units, edges included.
struct SubBox {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// A union of simple outlines. Strokes are capsules; a ring keeps only the parts inside its
// clip boxes (all of it when it has none), which is how open bowls of letters are cut.
class Shape {
 public:
  Shape& Stroke(SubPoint a, SubPoint b, int halfWidth);
  Shape& Polyline(const std::vector<SubPoint>& points, int halfWidth);
  Shape& Ellipse(SubPoint centre, int rx, int ry);
  Shape& Ring(SubPoint centre, int rx, int ry, int halfWidth, std::vector<SubBox> clip = {});
  // A convex polygon, corners in either turning direction.
  Shape& Polygon(const std::vector<SubPoint>& corners);
  Shape& RoundRect(const SubBox& box, int radius);

  bool Contains(int x, int y) const;
  // The whole shape moved and scaled: every coordinate becomes (v * num / den) + offset.
  Shape Transformed(int num, int den, SubPoint offset) const;

 private:
  // Each outline keeps the box around it, so that most samples are turned away cheaply.
  struct Capsule {
    SubPoint a, b;
    int r;
    SubBox bounds;
  };
  struct Oval {
    SubPoint c;
    int rx, ry;
    int inner;  // 0: a filled oval; otherwise the ring's half width
    std::vector<SubBox> clip;
    SubBox bounds;
  };
  struct Convex {
    std::vector<SubPoint> corners;
    SubBox bounds;
  };
  struct Rounded {
    SubBox box;
    int r;
  };
  std::vector<Capsule> capsules_;
  std::vector<Oval> ovals_;
  std::vector<Convex> polygons_;
  std::vector<Rounded> rounded_;
};

// The shape's coverage on a grid of whole pixels, pixel (0, 0) spanning sub-pixel 0 to 7.
CoverageMask Rasterise(const Shape& shape, int widthPixels, int heightPixels);

// Fills the shape in a colour, anti-aliased, over the pixel rectangle `area` (inclusive); the
// shape is in the image's own sub-pixel coordinates.
void FillShape(RgbImage& image, const Shape& shape, const Rect& area, Colour c);

// A rounded rectangle over whole pixels (inclusive), anti-aliased at its corners.
void FillRoundRect(RgbImage& image, const Rect& r, int radius, Colour c);
// A soft shadow around a rounded rectangle: darkens by up to strength/256, fading over `blur`
// pixels outside it. Pixels deeper inside than the radius are left alone: whatever casts the
// shadow covers them.
void DropShadow(RgbImage& image, const Rect& r, int radius, int blur, int strength256);
