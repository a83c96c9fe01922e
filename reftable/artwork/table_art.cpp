#include "reftable/artwork/table_art.h"

#include <algorithm>

#include "draw/pixel_font.h"
#include "draw/shapes.h"
#include "reftable/artwork/felt.h"

namespace {

constexpr Colour kSlate = MakeColour(58, 70, 86);

// The colours of a table button: its face fades from top to foot inside a darker edge, with a
// bright line along its top.
struct ButtonInks {
  Colour top, foot, edge, shine, ink;
};

constexpr ButtonInks kPeachInks{MakeColour(252, 208, 162), MakeColour(238, 176, 124),
                                MakeColour(182, 116, 74), MakeColour(255, 232, 204),
                                MakeColour(84, 44, 22)};
constexpr ButtonInks kMintInks{MakeColour(176, 230, 204), MakeColour(122, 198, 166),
                               MakeColour(46, 116, 88), MakeColour(226, 250, 238),
                               MakeColour(18, 52, 38)};

// The rail's finish at full light: the classic brown wood or the second look's red lacquer.
struct Finish {
  int red, green, blue;
};

constexpr Finish kBrownWood{98, 58, 32};
constexpr Finish kRedLacquer{112, 30, 40};

const Finish& RailFinish(TableLook look) {
  return look == TableLook::kClassic ? kBrownWood : kRedLacquer;
}

// Polished wood: the finish with fine grain running along the piece; `shade` darkens it.
Colour Wood(const Finish& finish, int along, int across, int shade) {
  const int grain = static_cast<int>(TextureHash(along / 11, across / 2, 77) % 17) - 8 +
                    static_cast<int>(TextureHash(along, across / 5, 78) % 5);
  return MakeColour(Clamp255(finish.red + grain - shade),
                    Clamp255(finish.green + grain / 2 - shade * 2 / 3),
                    Clamp255(finish.blue + grain / 3 - shade / 2));
}

// How much of pixel (x, y) a shape covers, in 256ths.
int CoverageAt(const Shape& shape, int x, int y) {
  int covered = 0;
  for (int sy = 1; sy < kSub; sy += 2)
    for (int sx = 1; sx < kSub; sx += 2)
      covered += shape.Contains(x * kSub + sx, y * kSub + sy);
  return covered * 256 / kFullCover;
}

bool InCorner(const Rect& r, int radius, int x, int y) {
  return (x - r.left < radius || r.right - x < radius) &&
         (y - r.top < radius || r.bottom - y < radius);
}

// The cloth at (x, y), darkened near the rail by the shadow of its lip.
Colour Baize(const RgbImage& felt, const Rect& cloth, int x, int y) {
  const Colour baize = felt.At(x - cloth.left, y - cloth.top);
  const int edge = std::min({x - cloth.left, cloth.right - x, y - cloth.top, cloth.bottom - y});
  return edge < 5 ? Scaled(baize, 196 + edge * 12) : baize;
}

Shape RoundedArea(const Rect& r, int radius) {
  Shape shape;
  shape.RoundRect(
      {r.left * kSub, r.top * kSub, (r.right + 1) * kSub - 1, (r.bottom + 1) * kSub - 1},
      radius * kSub);
  return shape;
}

// A point in sub-pixel units, a pixel position plus a fraction.
SubPoint At(Point base, double dx, double dy) {
  return {base.x * kSub + Sub(dx), base.y * kSub + Sub(dy)};
}

// The new-deal badge's colours: the tile (and the back card), its face, the gloss along the
// face's top and the front card's pip.
struct BadgeInks {
  Colour tile, face, gloss, pip;
};

constexpr BadgeInks kTealBadge{MakeColour(0, 112, 132), MakeColour(70, 216, 228),
                               MakeColour(120, 232, 240), MakeColour(0, 128, 148)};
constexpr BadgeInks kPlumBadge{MakeColour(112, 34, 96), MakeColour(232, 150, 204),
                               MakeColour(246, 192, 228), MakeColour(150, 40, 120)};

// cos and sin of k × 30°, in thousandths; constants keep the drawing exact everywhere.
constexpr int kCos30[12] = {1000, 866, 500, 0, -500, -866, -1000, -866, -500, 0, 500, 866};
constexpr int kSin30[12] = {0, 500, 866, 1000, 866, 500, 0, -500, -866, -1000, -866, -500};

// A point of the petal that points along k × 30° from the middle of pixel `centre`, given as
// (along, across) the petal.
SubPoint Turned(Point centre, int k, double along, double across) {
  const int a = Sub(along), b = Sub(across);
  return SubPoint{centre.x * kSub + kSub / 2 + (kCos30[k] * a - kSin30[k] * b) / 1000,
                  centre.y * kSub + kSub / 2 + (kSin30[k] * a + kCos30[k] * b) / 1000};
}

// Twelve narrow petals, one every 30°.
Shape NarrowPetals(Point c) {
  Shape petals;
  for (int k = 0; k < 12; ++k)
    petals.Polygon({Turned(c, k, 5.0, 0), Turned(c, k, 8.5, 2.6), Turned(c, k, 12.6, 0),
                    Turned(c, k, 8.5, -2.6)});
  return petals;
}

// Six broad petals, one every 60°.
Shape BroadPetals(Point c) {
  Shape petals;
  for (int k = 0; k < 12; k += 2)
    petals.Polygon({Turned(c, k, 4.6, 0), Turned(c, k, 7.6, 4.6), Turned(c, k, 10.6, 4.0),
                    Turned(c, k, 12.8, 0), Turned(c, k, 10.6, -4.0), Turned(c, k, 7.6, -4.6)});
  return petals;
}

// A vein along every `step`-th petal direction.
Shape Veins(Point c, int step) {
  Shape veins;
  for (int k = 0; k < 12; k += step)
    veins.Stroke(Turned(c, k, 6.0, 0), Turned(c, k, 11.5, 0), Sub(0.45));
  return veins;
}

// The rosette's colours, from its rim inward; each look has a row for every RosetteLook, in its
// order: idle, lit, a hand's result.
struct RosetteInks {
  Colour disc, body, petals, veins, ring, heart, shine;
};

const RosetteInks& InksOf(RosetteLook state, TableLook look) {
  static constexpr RosetteInks kClassic[3] = {
      {MakeColour(26, 16, 14), MakeColour(44, 26, 22), MakeColour(104, 60, 40),
       MakeColour(150, 96, 62), MakeColour(128, 86, 44), MakeColour(240, 182, 140),
       MakeColour(252, 222, 196)},
      {MakeColour(26, 16, 14), MakeColour(44, 26, 22), MakeColour(222, 128, 48),
       MakeColour(255, 196, 120), MakeColour(250, 170, 80), MakeColour(255, 216, 176),
       MakeColour(255, 250, 236)},
      {MakeColour(26, 16, 14), MakeColour(44, 26, 22), MakeColour(104, 60, 40),
       MakeColour(150, 96, 62), MakeColour(128, 86, 44), MakeColour(120, 72, 40),
       MakeColour(164, 112, 70)},
  };
  static constexpr RosetteInks kSecond[3] = {
      {MakeColour(12, 18, 32), MakeColour(26, 36, 58), MakeColour(70, 96, 140),
       MakeColour(122, 146, 186), MakeColour(150, 162, 184), MakeColour(214, 222, 236),
       MakeColour(246, 248, 252)},
      {MakeColour(12, 18, 32), MakeColour(26, 36, 58), MakeColour(84, 190, 236),
       MakeColour(200, 238, 255), MakeColour(172, 228, 255), MakeColour(236, 250, 255),
       MakeColour(255, 255, 255)},
      {MakeColour(12, 18, 32), MakeColour(26, 36, 58), MakeColour(70, 96, 140),
       MakeColour(122, 146, 186), MakeColour(150, 162, 184), MakeColour(58, 76, 112),
       MakeColour(98, 116, 152)},
  };
  const int row = static_cast<int>(state);
  return look == TableLook::kClassic ? kClassic[row] : kSecond[row];
}

}  // namespace

void DrawTable(RgbImage& image, const Rect& cloth, std::uint32_t feltSeed, TableLook look) {
  constexpr int kRail = 8, kRailRadius = 26, kClothRadius = 18;
  const Rect rail{cloth.left - kRail, cloth.top - kRail, cloth.right + kRail, cloth.bottom + kRail};
  DropShadow(image, {rail.left + 2, rail.top + 4, rail.right + 2, rail.bottom + 4}, kRailRadius, 6,
             150);
  const Shape railShape = RoundedArea(rail, kRailRadius);
  const Shape clothShape = RoundedArea(cloth, kClothRadius);
  RgbImage felt(cloth.right - cloth.left + 1, cloth.bottom - cloth.top + 1);
  PaintFelt(felt, {0, 0, felt.width - 1, felt.height - 1}, feltSeed, look);
  const Finish& finish = RailFinish(look);
  for (int y = std::max(0, rail.top); y <= std::min(image.height - 1, rail.bottom); ++y)
    for (int x = std::max(0, rail.left); x <= std::min(image.width - 1, rail.right); ++x) {
      const bool onCloth =
          x >= cloth.left && x <= cloth.right && y >= cloth.top && y <= cloth.bottom;
      if (onCloth && !InCorner(cloth, kClothRadius, x, y)) {
        image.At(x, y) = Baize(felt, cloth, x, y);
        continue;
      }
      const bool side = x < cloth.left || x > cloth.right;
      const int depth =
          side ? std::min(x - rail.left, rail.right - x) : std::min(y - rail.top, rail.bottom - y);
      // The rail is rounded: light along its crown, dark at both edges.
      const int shade = depth < 2 || depth > kRail - 2 ? 26 : depth < 5 ? 0 : 12;
      const Colour wood = side ? Wood(finish, y, x, shade) : Wood(finish, x, y, shade);
      Blend(image, x, y, wood,
            InCorner(rail, kRailRadius, x, y) ? CoverageAt(railShape, x, y) : 256);
      if (onCloth)
        Blend(image, x, y, Baize(felt, cloth, x, y), CoverageAt(clothShape, x, y));
    }
}

void DrawRosette(RgbImage& image, Point centre, RosetteLook state, TableLook look) {
  const RosetteInks& inks = InksOf(state, look);
  const Point c = centre;
  const Rect area{c.x - 16, c.y - 16, c.x + 16, c.y + 16};
  // Pixel centres: the medallion is centred on the middle of pixel `centre`.
  const auto at = [&](double dx, double dy) { return At(c, 0.5 + dx, 0.5 + dy); };
  DropShadow(image, {c.x - 13, c.y - 12, c.x + 14, c.y + 15}, 14, 3, 120);
  Shape disc;
  disc.Ellipse(at(0, 0), Sub(14.5), Sub(14.5));
  FillShape(image, disc, area, inks.disc);
  Shape body;
  body.Ellipse(at(0, 0), Sub(13.2), Sub(13.2));
  FillShape(image, body, area, inks.body);
  const Shape petals = look == TableLook::kClassic ? NarrowPetals(c) : BroadPetals(c);
  FillShape(image, petals, area, inks.petals);
  FillShape(image, Veins(c, look == TableLook::kClassic ? 1 : 2), area, inks.veins);
  Shape ring;
  ring.Ring(at(0, 0), Sub(5.4), Sub(5.4), Sub(0.8));
  FillShape(image, ring, area, inks.ring);
  Shape heart;
  heart.Ellipse(at(0, 0), Sub(4.4), Sub(4.4));
  FillShape(image, heart, area, inks.heart);
  Shape shine;
  shine.Ellipse(at(-1.4, -1.5), Sub(1.4), Sub(1.2));
  FillShape(image, shine, area, inks.shine);
}

void DrawNewDealBadge(RgbImage& image, int left, int top, TableLook look) {
  const BadgeInks& inks = look == TableLook::kClassic ? kTealBadge : kPlumBadge;
  const Rect tile{left, top, left + kNewDealSize - 1, top + kNewDealSize - 1};
  DropShadow(image, {tile.left + 1, tile.top + 2, tile.right + 1, tile.bottom + 2}, 9, 4, 130);
  FillRoundRect(image, tile, 9, inks.tile);
  FillRoundRect(image, {tile.left + 5, tile.top + 5, tile.right - 5, tile.bottom - 5}, 5,
                inks.face);
  FillRoundRect(image, {tile.left + 5, tile.top + 5, tile.right - 5, tile.top + 9}, 4, inks.gloss);
  // Two cards fanned from a common corner, the front one with a pip.
  const Point base{left, top};
  const auto at = [&](double dx, double dy) { return At(base, dx, dy); };
  Shape back;
  back.Polygon({at(14, 17), at(27, 12), at(34, 33), at(21, 38)});
  FillShape(image, back, tile, inks.tile);
  Shape front;
  front.Polygon({at(19, 13), at(32, 13), at(32, 35), at(19, 35)});
  FillShape(image, front, tile, MakeColour(250, 255, 255));
  Shape pip;
  pip.Polygon({at(25.5, 19), at(29, 24), at(25.5, 29), at(22, 24)});
  FillShape(image, pip, tile, inks.pip);
}

Point ButtonLabelTopLeft(const Rect& button, const std::string& label) {
  return {button.left + (button.right - button.left + 1 - LabelWidth(label)) / 2,
          button.top + (button.bottom - button.top + 1 - kLabelHeight) / 2};
}

void DrawButton(RgbImage& image, const Rect& button, const std::string& label, TableLook look) {
  const ButtonInks& inks = look == TableLook::kClassic ? kPeachInks : kMintInks;
  DropShadow(image, {button.left + 1, button.top + 2, button.right + 1, button.bottom + 2}, 6, 3,
             150);
  FillRoundRect(image, button, 6, inks.edge);
  const Rect face{button.left + 1, button.top + 1, button.right - 1, button.bottom - 1};
  FillRoundRect(image, face, 5, inks.foot);
  for (int y = face.top + 1; y <= face.bottom - 1; ++y)
    FillRect(image, {face.left + 2, y, face.right - 2, y},
             Mix(inks.top, inks.foot, (y - face.top) * 256 / (face.bottom - face.top)));
  FillRect(image, {face.left + 4, face.top + 1, face.right - 4, face.top + 1}, inks.shine);
  const Point text = ButtonLabelTopLeft(button, label);
  DrawLabel(image, text.x, text.y, label, inks.ink);
}

Point KnockDigitsTopLeft(const Rect& box, int limit) {
  const std::string digits = std::to_string(limit);
  return {box.left + (box.right - box.left + 1 - DigitsWidth(digits)) / 2,
          box.top + (box.bottom - box.top + 1 - kDigitHeight) / 2};
}

void DrawKnockLimitBox(RgbImage& image, const Rect& box, int limit) {
  const std::string caption = "LIMIT";
  DrawLabel(image, box.left - 6 - LabelWidth(caption), box.top + 4, caption,
            MakeColour(206, 222, 196));
  FrameRect(image, {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1},
            MakeColour(168, 142, 92));
  FillRect(image, box, MakeColour(0, 0, 0));
  const Point digits = KnockDigitsTopLeft(box, limit);
  DrawDigits(image, digits.x, digits.y, std::to_string(limit), MakeColour(255, 255, 255));
}

void DrawHandRack(RgbImage& image, const Rect& rack, bool strip, TableLook look) {
  // The lip's shadow on the cards standing just behind it.
  for (int row = 1; row <= 4; ++row)
    for (int x = rack.left; x <= rack.right; ++x)
      if (Inside(image, x, rack.top - row))
        image.At(x, rack.top - row) = Scaled(image.At(x, rack.top - row), 190 + row * 14);
  DropShadow(image, {rack.left + 1, rack.top + 3, rack.right + 1, rack.bottom + 3}, 6, 4, 150);
  FillRoundRect(image, rack, 6, MakeColour(40, 22, 12));
  for (int y = rack.top + 1; y <= rack.bottom - 1; ++y)
    for (int x = rack.left + 2; x <= rack.right - 2; ++x) {
      const int shade = (y - rack.top) * 40 / (rack.bottom - rack.top);
      Put(image, x, y, Wood(RailFinish(look), x, y, shade));
    }
  FillRect(image, {rack.left + 4, rack.top + 1, rack.right - 4, rack.top + 1},
           MakeColour(150, 104, 64));
  if (!strip)
    return;
  const int first = rack.top + kStripOffset, last = first + kStripRows - 1;
  const int left = rack.left + 14, right = rack.right - 14;
  for (int y = first - 1; y <= last + 1; ++y)
    for (int x = left - 3; x <= right + 3; ++x) {
      const bool core = y >= first && y <= last && x >= left && x <= right;
      // The core is nearly pure white, so a darker or tinted display still shows it lit.
      Blend(image, x, y, core ? MakeColour(255, 255, 252) : MakeColour(250, 238, 170),
            core ? 256 : 150);
    }
}

void DrawHouseIcon(RgbImage& image, int left, int top) {
  const Rect tile{left, top, left + kHouseSize - 1, top + kHouseSize - 1};
  FillRect(image, tile, kSlate);
  const Point base{left, top};
  const auto at = [&](double dx, double dy) { return At(base, dx, dy); };
  Shape house;
  house.Polyline({at(4, 11.5), at(11.5, 4.5), at(19, 11.5)}, Sub(0.8));
  house.Polyline({at(6.5, 10), at(6.5, 18.5), at(16.5, 18.5), at(16.5, 10)}, Sub(0.8));
  house.Polyline({at(10, 18.5), at(10, 14), at(13, 14), at(13, 18.5)}, Sub(0.7));
  FillShape(image, house, tile, MakeColour(255, 255, 255));
}

void DrawSiteIcon(RgbImage& image, int left, int top, int which) {
  const Rect tile{left, top, left + kHouseSize - 1, top + kHouseSize - 1};
  FillRect(image, tile, kSlate);
  const Point base{left, top};
  const auto at = [&](double dx, double dy) { return At(base, dx, dy); };
  Shape icon;
  if (which == 0) {
    icon.Polygon({at(5, 9), at(9, 9), at(14, 5), at(14, 18), at(9, 14), at(5, 14)});
    icon.Ring(at(14, 11.5), Sub(3.5), Sub(4.5), Sub(0.6), {{at(15, 0).x, 0, 1 << 20, 1 << 20}});
  } else {
    icon.Ring(at(11.5, 8.5), Sub(3.5), Sub(3.5), Sub(0.9),
              {{0, 0, 1 << 20, at(0, 8.5).y}, {at(11.5, 0).x, 0, 1 << 20, 1 << 20}});
    icon.Stroke(at(11.5, 12), at(11.5, 14), Sub(0.9));
    icon.Ellipse(at(11.5, 17.5), Sub(1.1), Sub(1.1));
  }
  FillShape(image, icon, tile, MakeColour(214, 222, 232));
}
