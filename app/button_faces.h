#pragma once

#include <array>
#include <map>

#include "base/rgb_image.h"

// The faces of the main window's four bitmap buttons, drawn by code and kept by number. Each
// look of a button has four faces: normal, lit up under the mouse, pressed in, and grey.
inline constexpr int kButtonFaceWidth = 98;
inline constexpr int kButtonFaceHeight = 31;

struct ButtonFaceSet {
  int normal;
  int hover;
  int pressed;
  int disabled;
  const char* text;
};

inline constexpr ButtonFaceSet kAutoPlayOffFaces{150, 151, 152, 164, "AUTOPLAY"};
inline constexpr ButtonFaceSet kAutoPlayOnFaces{153, 154, 155, 159, "STOP"};
inline constexpr ButtonFaceSet kPlayHintFaces{144, 145, 146, 162, "PLAY HINT"};
inline constexpr ButtonFaceSet kShowHintFaces{147, 148, 149, 163, "SHOW HINT"};
inline constexpr ButtonFaceSet kExpandedFaces{138, 139, 140, 160, "COLLAPSE"};
inline constexpr ButtonFaceSet kCollapsedFaces{141, 142, 143, 161, "EXPAND"};

inline constexpr std::array<ButtonFaceSet, 6> kButtonFaceSets{kAutoPlayOffFaces, kAutoPlayOnFaces,
                                                              kPlayHintFaces,    kShowHintFaces,
                                                              kExpandedFaces,    kCollapsedFaces};

// Where the faces sit the button's rounded corners show this colour: the fill of the slots the
// background holds for the buttons.
inline constexpr Colour kButtonSlotColour = MakeColour(84, 52, 28);

std::map<int, RgbImage> DrawButtonFaces();
