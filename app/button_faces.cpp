#include "app/button_faces.h"

#include "draw/paint.h"
#include "draw/pixel_font.h"
#include "draw/shapes.h"

namespace {

enum class FaceState { kNormal, kHover, kPressed, kDisabled };

// One look of a button: the colour of its plate, and its letters with the shadow under them.
struct Look {
  Colour plate;
  Colour letters;
  Colour letterShadow;
};

Look LookOf(const ButtonFaceSet& set) {
  // Brass like the signs on the background for the hints, green cloth to start playing, red
  // to stop, and copper for the change of the window's size.
  if (set.normal == kAutoPlayOffFaces.normal)
    return {MakeColour(46, 140, 80), MakeColour(250, 244, 224), MakeColour(10, 52, 26)};
  if (set.normal == kAutoPlayOnFaces.normal)
    return {MakeColour(190, 44, 38), MakeColour(255, 250, 240), MakeColour(84, 12, 8)};
  if (set.normal == kExpandedFaces.normal || set.normal == kCollapsedFaces.normal)
    return {MakeColour(172, 110, 62), MakeColour(252, 240, 214), MakeColour(70, 38, 14)};
  return {MakeColour(214, 176, 92), MakeColour(58, 34, 12), MakeColour(244, 222, 170)};
}

int Luminance(Colour c) {
  return (77 * RedOf(c) + 150 * GreenOf(c) + 29 * BlueOf(c)) >> 8;
}

CoverageMask RoundedPlate(int inset, int radius) {
  Shape shape;
  shape.RoundRect({inset * kSub, inset * kSub, (kButtonFaceWidth - inset) * kSub - 1,
                   (kButtonFaceHeight - inset) * kSub - 1},
                  radius * kSub);
  return Rasterise(shape, kButtonFaceWidth, kButtonFaceHeight);
}

RgbImage Face(const ButtonFaceSet& set, FaceState state) {
  static const CoverageMask outer = RoundedPlate(0, 5);
  static const CoverageMask inner = RoundedPlate(1, 4);
  const Look look = LookOf(set);
  const bool pressed = state == FaceState::kPressed;
  Colour plate = look.plate;
  if (state == FaceState::kHover)
    plate = Brightened(plate, 34);
  if (pressed)
    plate = Scaled(plate, 196);
  const Colour edge = Scaled(look.plate, 96);
  // Raised, the plate is lit from above; pressed in, its top falls into shadow.
  const Colour top = pressed ? Scaled(plate, 200) : Brightened(plate, 40);
  const Colour bottom = pressed ? Brightened(plate, 16) : Scaled(plate, 200);

  RgbImage image(kButtonFaceWidth, kButtonFaceHeight, kButtonSlotColour);
  const int last = kButtonFaceHeight - 1;
  for (int y = 0; y < kButtonFaceHeight; ++y)
    for (int x = 0; x < kButtonFaceWidth; ++x) {
      Colour fill = Mix(top, bottom, 256 * y / last);
      if (!pressed && y <= kButtonFaceHeight / 2)
        fill = Brightened(fill, 12);  // a soft gloss over the upper half
      Colour c = Mix(kButtonSlotColour, edge, outer.At(x, y) * 256 / kFullCover);
      image.At(x, y) = Mix(c, fill, inner.At(x, y) * 256 / kFullCover);
    }
  if (!pressed)
    for (int x = 5; x < kButtonFaceWidth - 5; ++x)
      Blend(image, x, 2, MakeColour(255, 255, 255), 96);

  // Pressed, the letters sink a pixel down and to the right with the plate.
  const int shift = pressed ? 1 : 0;
  const int left = (kButtonFaceWidth - LabelWidth(set.text)) / 2 + shift;
  const int textTop = (kButtonFaceHeight - kLabelHeight) / 2 + shift;
  DrawLabel(image, left + 1, textTop + 1, set.text, look.letterShadow);
  DrawLabel(image, left, textTop, set.text, look.letters);

  if (state == FaceState::kDisabled)
    for (int y = 0; y < kButtonFaceHeight; ++y)
      for (int x = 0; x < kButtonFaceWidth; ++x) {
        if (outer.At(x, y) == 0)
          continue;  // the slot behind the corners keeps its colour
        // Grey with half the contrast, so the face reads as switched off.
        const int grey = 148 + (Luminance(image.At(x, y)) - 128) / 2;
        image.At(x, y) = MakeColour(grey, grey, grey);
      }
  return image;
}

}  // namespace

std::map<int, RgbImage> DrawButtonFaces() {
  std::map<int, RgbImage> faces;
  for (const ButtonFaceSet& set : kButtonFaceSets) {
    faces[set.normal] = Face(set, FaceState::kNormal);
    faces[set.hover] = Face(set, FaceState::kHover);
    faces[set.pressed] = Face(set, FaceState::kPressed);
    faces[set.disabled] = Face(set, FaceState::kDisabled);
  }
  return faces;
}
