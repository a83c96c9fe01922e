#include "draw/shapes.h"

#include <algorithm>

namespace {

using i64 = std::int64_t;

bool InCapsule(int x, int y, SubPoint a, SubPoint b, int r) {
  const i64 dx = b.x - a.x, dy = b.y - a.y;
  const i64 px = x - a.x, py = y - a.y;
  const i64 length2 = dx * dx + dy * dy;
  const i64 along = px * dx + py * dy;
  const i64 r2 = static_cast<i64>(r) * r;
  if (length2 == 0 || along <= 0)
    return px * px + py * py <= r2;
  if (along >= length2) {
    const i64 qx = x - b.x, qy = y - b.y;
    return qx * qx + qy * qy <= r2;
  }
  const i64 cross = px * dy - py * dx;
  return cross * cross <= r2 * length2;
}

// Inside the oval with radii rx, ry around the origin, the edge included when `edge`.
bool InOval(i64 dx, i64 dy, i64 rx, i64 ry, bool edge) {
  if (rx <= 0 || ry <= 0)
    return false;
  const i64 left = dx * dx * ry * ry + dy * dy * rx * rx;
  const i64 right = rx * rx * ry * ry;
  return edge ? left <= right : left < right;
}

bool InConvex(int x, int y, const std::vector<SubPoint>& corners) {
  bool positive = false, negative = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const SubPoint a = corners[i], b = corners[(i + 1) % corners.size()];
    const i64 cross =
        static_cast<i64>(b.x - a.x) * (y - a.y) - static_cast<i64>(b.y - a.y) * (x - a.x);
    positive |= cross > 0;
    negative |= cross < 0;
  }
  return !(positive && negative);
}

bool InRounded(int x, int y, const SubBox& box, int r) {
  if (!box.Holds(x, y))
    return false;
  const int cx = std::clamp(x, box.left + r, box.right - r);
  const int cy = std::clamp(y, box.top + r, box.bottom - r);
  const i64 dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= static_cast<i64>(r) * r;
}

}  // namespace

Shape& Shape::Stroke(SubPoint a, SubPoint b, int halfWidth) {
  capsules_.push_back({a,
                       b,
                       halfWidth,
                       {std::min(a.x, b.x) - halfWidth, std::min(a.y, b.y) - halfWidth,
                        std::max(a.x, b.x) + halfWidth, std::max(a.y, b.y) + halfWidth}});
  return *this;
}

Shape& Shape::Polyline(const std::vector<SubPoint>& points, int halfWidth) {
  for (std::size_t i = 1; i < points.size(); ++i)
    Stroke(points[i - 1], points[i], halfWidth);
  return *this;
}

Shape& Shape::Ellipse(SubPoint centre, int rx, int ry) {
  ovals_.push_back(
      {centre, rx, ry, 0, {}, {centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry}});
  return *this;
}

Shape& Shape::Ring(SubPoint centre, int rx, int ry, int halfWidth, std::vector<SubBox> clip) {
  const int ox = rx + halfWidth, oy = ry + halfWidth;
  ovals_.push_back({centre,
                    rx,
                    ry,
                    halfWidth,
                    std::move(clip),
                    {centre.x - ox, centre.y - oy, centre.x + ox, centre.y + oy}});
  return *this;
}

Shape& Shape::Polygon(const std::vector<SubPoint>& corners) {
  SubBox bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (SubPoint c : corners)
    bounds = {std::min(bounds.left, c.x), std::min(bounds.top, c.y), std::max(bounds.right, c.x),
              std::max(bounds.bottom, c.y)};
  polygons_.push_back({corners, bounds});
  return *this;
}

Shape& Shape::RoundRect(const SubBox& box, int radius) {
  rounded_.push_back({box, radius});
  return *this;
}

bool Shape::Contains(int x, int y) const {
  for (const Capsule& c : capsules_)
    if (c.bounds.Holds(x, y) && InCapsule(x, y, c.a, c.b, c.r))
      return true;
  for (const Oval& o : ovals_) {
    if (!o.bounds.Holds(x, y))
      continue;
    const i64 dx = x - o.c.x, dy = y - o.c.y;
    if (o.inner == 0) {
      if (InOval(dx, dy, o.rx, o.ry, true))
        return true;
      continue;
    }
    if (!InOval(dx, dy, o.rx + o.inner, o.ry + o.inner, true) ||
        InOval(dx, dy, o.rx - o.inner, o.ry - o.inner, false))
      continue;
    if (o.clip.empty() ||
        std::any_of(o.clip.begin(), o.clip.end(), [&](const SubBox& b) { return b.Holds(x, y); }))
      return true;
  }
  for (const Convex& p : polygons_)
    if (p.bounds.Holds(x, y) && InConvex(x, y, p.corners))
      return true;
  for (const Rounded& r : rounded_)
    if (InRounded(x, y, r.box, r.r))
      return true;
  return false;
}

Shape Shape::Transformed(int num, int den, SubPoint offset) const {
  const auto s = [num, den](int v) { return v * num / den; };
  const auto p = [&](SubPoint q) { return SubPoint{s(q.x) + offset.x, s(q.y) + offset.y}; };
  const auto b = [&](const SubBox& q) {
    return SubBox{s(q.left) + offset.x, s(q.top) + offset.y, s(q.right) + offset.x,
                  s(q.bottom) + offset.y};
  };
  Shape moved;
  for (const Capsule& c : capsules_)
    moved.Stroke(p(c.a), p(c.b), s(c.r));
  for (const Oval& o : ovals_) {
    std::vector<SubBox> clip;
    for (const SubBox& box : o.clip)
      clip.push_back(b(box));
    if (o.inner == 0)
      moved.Ellipse(p(o.c), s(o.rx), s(o.ry));
    else
      moved.Ring(p(o.c), s(o.rx), s(o.ry), s(o.inner), std::move(clip));
  }
  for (const Convex& c : polygons_) {
    std::vector<SubPoint> corners;
    for (SubPoint q : c.corners)
      corners.push_back(p(q));
    moved.Polygon(corners);
  }
  for (const Rounded& r : rounded_)
    moved.RoundRect(b(r.box), s(r.r));
  return moved;
}

CoverageMask Rasterise(const Shape& shape, int widthPixels, int heightPixels) {
  CoverageMask mask(widthPixels, heightPixels);
  for (int py = 0; py < heightPixels; ++py)
    for (int px = 0; px < widthPixels; ++px) {
      int covered = 0;
      for (int sy = 1; sy < kSub; sy += 2)
        for (int sx = 1; sx < kSub; sx += 2)
          covered += shape.Contains(px * kSub + sx, py * kSub + sy);
      mask.At(px, py) = static_cast<std::uint8_t>(covered);
    }
  return mask;
}

void FillShape(RgbImage& image, const Shape& shape, const Rect& area, Colour c) {
  for (int py = std::max(0, area.top); py <= std::min(image.height - 1, area.bottom); ++py)
    for (int px = std::max(0, area.left); px <= std::min(image.width - 1, area.right); ++px) {
      int covered = 0;
      for (int sy = 1; sy < kSub; sy += 2)
        for (int sx = 1; sx < kSub; sx += 2)
          covered += shape.Contains(px * kSub + sx, py * kSub + sy);
      Blend(image, px, py, c, covered * 256 / kFullCover);
    }
}

void FillRoundRect(RgbImage& image, const Rect& r, int radius, Colour c) {
  const SubBox box{r.left * kSub, r.top * kSub, (r.right + 1) * kSub - 1,
                   (r.bottom + 1) * kSub - 1};
  Shape shape;
  shape.RoundRect(box, radius * kSub);
  // Only the corners need samples; the rest is covered whole.
  FillRect(image, {r.left + radius, r.top, r.right - radius, r.bottom}, c);
  FillRect(image, {r.left, r.top + radius, r.right, r.bottom - radius}, c);
  for (const Rect corner : {Rect{r.left, r.top, r.left + radius - 1, r.top + radius - 1},
                            Rect{r.right - radius + 1, r.top, r.right, r.top + radius - 1},
                            Rect{r.left, r.bottom - radius + 1, r.left + radius - 1, r.bottom},
                            Rect{r.right - radius + 1, r.bottom - radius + 1, r.right, r.bottom}})
    FillShape(image, shape, corner, c);
}

void DropShadow(RgbImage& image, const Rect& r, int radius, int blur, int strength256) {
  const int reach = blur * kSub;
  for (int y = r.top - blur; y <= r.bottom + blur; ++y)
    for (int x = r.left - blur; x <= r.right + blur; ++x) {
      const bool deep = x > r.left + radius && x < r.right - radius && y > r.top + radius &&
                        y < r.bottom - radius;
      if (deep || !Inside(image, x, y))
        continue;
      // Distance, in sub-pixels, from the pixel's centre to the rounded rectangle.
      const int sx = x * kSub + kSub / 2, sy = y * kSub + kSub / 2;
      const int cx = std::clamp(sx, (r.left + radius) * kSub, (r.right + 1 - radius) * kSub);
      const int cy = std::clamp(sy, (r.top + radius) * kSub, (r.bottom + 1 - radius) * kSub);
      const i64 dx = sx - cx, dy = sy - cy;
      const int distance = std::max(0, IntSqrt(dx * dx + dy * dy) - radius * kSub);
      if (distance >= reach)
        continue;
      const int fade = reach - distance;
      const int weight = strength256 * fade / reach * fade / reach;
      image.At(x, y) = Mix(image.At(x, y), 0, weight);
    }
}
