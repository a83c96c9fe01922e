#include "reftable/artwork/control_art.h"

#include "draw/pixel_font.h"
#include "draw/shapes.h"

namespace {

constexpr int kButtonRadius = 5;

// A tick in a box, its strokes in sub-pixel units from the box's top-left pixel.
Shape Tick(Point topLeft, int width, int height) {
  const auto at = [&](int per100x, int per100y) {
    return SubPoint{topLeft.x * kSub + width * kSub * per100x / 100,
                    topLeft.y * kSub + height * kSub * per100y / 100};
  };
  Shape tick;
  tick.Polyline({at(22, 52), at(42, 72), at(78, 30)}, kSub);
  return tick;
}

}  // namespace

const ButtonColours& PeachOrMint(TableLook look, bool lit) {
  if (look == TableLook::kClassic)
    return lit ? kPeachButtonLit : kPeachButton;
  return lit ? kMintButtonLit : kMintButton;
}

Point FlatLabelTopLeft(const Rect& button, const std::string& label) {
  return {button.left + (button.right - button.left + 1 - LabelWidth(label)) / 2,
          button.top + (button.bottom - button.top + 1 - kLabelHeight) / 2};
}

void DrawFlatButton(RgbImage& image, const Rect& button, const std::string& label,
                    const ButtonColours& colours) {
  DropShadow(image, {button.left + 1, button.top + 2, button.right + 1, button.bottom + 2},
             kButtonRadius, 3, 140);
  FillRoundRect(image, button, kButtonRadius, Scaled(colours.face, 170));
  const Rect face{button.left + 1, button.top + 1, button.right - 1, button.bottom - 1};
  FillRoundRect(image, face, kButtonRadius - 1, colours.face);
  for (int y = face.top + 2; y <= face.bottom - 1; ++y)
    FillRect(image, {face.left + 1, y, face.right - 1, y},
             Mix(colours.face, Scaled(colours.face, 216),
                 (y - face.top) * 256 / (face.bottom - face.top)));
  FillRect(image, {face.left + 3, face.top, face.right - 3, face.top},
           Brightened(colours.face, 36));
  const Point text = FlatLabelTopLeft(button, label);
  DrawLabel(image, text.x, text.y, label, colours.ink);
}

void DrawPanel(RgbImage& image, const Rect& panel, Colour fill) {
  DropShadow(image, {panel.left + 2, panel.top + 4, panel.right + 2, panel.bottom + 4}, 10, 6, 170);
  FillRoundRect(image, panel, 10, Scaled(fill, 150));
  FillRoundRect(image, {panel.left + 2, panel.top + 2, panel.right - 2, panel.bottom - 2}, 8, fill);
}

void DrawAnswerChip(RgbImage& image, const Rect& chip, Colour blue) {
  FillRoundRect(image, chip, 6, Scaled(blue, 180));
  FillRoundRect(image, {chip.left + 1, chip.top + 1, chip.right - 1, chip.bottom - 1}, 5, blue);
  const int size = chip.bottom - chip.top + 1;
  FillShape(image, Tick({chip.right - size + 2, chip.top}, size - 2, size), chip,
            MakeColour(255, 255, 255));
}

void DrawGameTile(RgbImage& image, const Rect& tile, const std::string& name) {
  DrawPanel(image, tile, MakeColour(58, 70, 86));
  DrawLabel(image, tile.left + 14, tile.top + 14, name, MakeColour(214, 222, 232));
}

void DrawScores(RgbImage& image, Point topLeft, int userScore, int opponentScore, Colour ink) {
  const struct {
    const char* who;
    int score;
  } rows[] = {{"YOU", userScore}, {"OPPONENT", opponentScore}};
  for (int k = 0; k < 2; ++k) {
    const int top = topLeft.y + 30 * k;
    DrawLabel(image, topLeft.x, top, rows[k].who, ink);
    DrawDigits(image, topLeft.x + 120, top - 1, std::to_string(rows[k].score), ink);
  }
}

void DrawTickPlaque(RgbImage& image, const Rect& plaque) {
  DrawPanel(image, plaque, kTanButton.face);
  const int height = plaque.bottom - plaque.top + 1;
  const int width = (plaque.right - plaque.left + 1) / 3;
  for (const int left : {plaque.left + width / 2 + 2, plaque.right - width - width / 2 + 2})
    FillShape(image, Tick({left, plaque.top + 1}, width - 4, height - 2), plaque,
              MakeColour(70, 40, 20));
}
