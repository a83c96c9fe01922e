#include "reftable/artwork/emblem_art.h"

#include "draw/shapes.h"
#include "reftable/artwork/felt.h"

namespace {

constexpr Colour kOrange = MakeColour(255, 150, 0);
constexpr Colour kYellow = MakeColour(255, 214, 40);

enum BracketPart { kNone, kWood, kDarkWood, kInlay, kStud };

// What pixel (x, y) of a 25 × 25 bracket, drawn for the top-left corner, shows: an L of wood
// 9 pixels thick, carved across in ridges 2 pixels wide, with a green groove along its middle
// and a brass stud where the arms meet.
BracketPart PartAt(int x, int y) {
  constexpr int kArm = 9;
  if (x >= kArm && y >= kArm)
    return kNone;
  if (x < kArm && y < kArm) {
    const int dx = x - 4, dy = y - 4;
    return dx * dx + dy * dy <= 8 ? kStud : kWood;
  }
  const int across = x < kArm ? x : y;
  const int along = x < kArm ? y : x;
  if (across >= 3 && across <= 5)
    return kInlay;
  return (along / 2) % 2 ? kDarkWood : kWood;
}

// The robot's colours: its rim and aerial, head, face plate and eyes.
struct RobotInks {
  Colour rim, head, plate, eyes;
};

constexpr RobotInks kSilverRobot{MakeColour(150, 156, 164), MakeColour(248, 249, 250),
                                 MakeColour(128, 134, 142), MakeColour(236, 240, 244)};
constexpr RobotInks kGoldRobot{MakeColour(170, 140, 70), MakeColour(250, 236, 196),
                               MakeColour(104, 46, 90), MakeColour(255, 214, 120)};

}  // namespace

void DrawCornerPiece(RgbImage& image, Point centre, int corner) {
  constexpr int kSize = 25, kHalf = kSize / 2;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The bracket is drawn for the top-left corner and turned to the others.
      const int bx = corner == 1 || corner == 2 ? kSize - 1 - x : x;
      const int by = corner >= 2 ? kSize - 1 - y : y;
      const BracketPart part = PartAt(bx, by);
      if (part == kNone)
        continue;
      const int grain = static_cast<int>(TextureHash(bx / 3, by, 91) % 13);
      const Colour colour = part == kWood       ? MakeColour(186 + grain, 128 + grain / 2, 66)
                            : part == kDarkWood ? MakeColour(104 + grain, 64, 32)
                            : part == kInlay    ? MakeColour(30, 122 + grain, 62)
                                                : MakeColour(236, 200, 96);
      Put(image, centre.x - kHalf + x, centre.y - kHalf + y, colour);
    }
}

void DrawRobotBadge(RgbImage& image, Point centre, TableLook look) {
  const RobotInks& inks = look == TableLook::kClassic ? kSilverRobot : kGoldRobot;
  const Rect area{centre.x - 13, centre.y - 13, centre.x + 13, centre.y + 13};
  FillRoundRect(image, area, 8, inks.rim);
  FillRoundRect(image, {area.left + 1, area.top + 1, area.right - 1, area.bottom - 1}, 7,
                inks.head);
  FillRoundRect(image, {centre.x - 8, centre.y - 5, centre.x + 8, centre.y + 6}, 4, inks.plate);
  Shape eyes;
  eyes.Ellipse({(centre.x - 4) * kSub + kSub / 2, centre.y * kSub}, Sub(2.2), Sub(2.2));
  eyes.Ellipse({(centre.x + 4) * kSub + kSub / 2, centre.y * kSub}, Sub(2.2), Sub(2.2));
  FillShape(image, eyes, area, inks.eyes);
  FillRect(image, {centre.x - 1, area.top - 3, centre.x + 1, area.top}, inks.rim);
}

Rect DrawStripeLogo(RgbImage& image, Point topLeft, int style) {
  const int width = style == 1 ? 6 : 7;
  const int height = style == 0 ? 23 : 25;
  for (int x = 0; x < width; ++x) {
    // Stripes two pixels wide; style 2 starts with yellow and fades its ends to orange.
    const bool orangeBand = ((x / 2) % 2 == 0) != (style == 2);
    for (int y = 0; y < height; ++y) {
      const int end = std::min(y, height - 1 - y);
      Colour c = orangeBand ? kOrange : kYellow;
      if (end < 2)
        c = Mix(c, kOrange, 128);
      Put(image, topLeft.x + x, topLeft.y + y, c);
    }
  }
  return {topLeft.x, topLeft.y, topLeft.x + width - 1, topLeft.y + height - 1};
}

void DrawMedal(RgbImage& image, Point centre, int radius, Colour colour) {
  const Rect area{centre.x - radius - 1, centre.y - radius - 1, centre.x + radius + 1,
                  centre.y + radius + 1};
  const SubPoint middle{centre.x * kSub + kSub / 2, centre.y * kSub + kSub / 2};
  Shape disc;
  disc.Ellipse(middle, radius * kSub, radius * kSub);
  FillShape(image, disc, area, Scaled(colour, 200));
  Shape face;
  face.Ellipse(middle, (radius - 2) * kSub, (radius - 2) * kSub);
  FillShape(image, face, area, colour);
}
