#pragma once

#include "base/geometry.h"
#include "base/rgb_image.h"

// The questions the game asks over the card table, above its cloth. Rectangles are relative to
// the card table's game origin and inclusive.
struct TableQuestions {
  bool missingPlayer = false;   // the opponent left: a robot in their place, or wait
  bool joiningPlayer = false;   // someone asks to join the table: allow or deny
  bool moreTime = false;        // the user's time is running out: YES for more, or NO
  bool playAgainTicks = false;  // the plaque that books the next game in advance
};

namespace question_layout {

// The panel of the missing-player offer and of the joining-player question.
inline constexpr Rect kOfferPanel{-4, -282, 402, -192};
inline constexpr Rect kRobotButton{20, -252, 114, -230};
inline constexpr Rect kReplaceButton{124, -252, 290, -230};
inline constexpr Rect kWaitButton{20, -222, 140, -200};
// The joining-player answers end in chips; their captions stand to the chips' left and answer
// clicks as well.
inline constexpr Rect kAllowChip{140, -240, 159, -224};
inline constexpr Rect kDenyChip{300, -240, 319, -225};
inline constexpr int kAllowCaptionReach = 50;
inline constexpr int kDenyCaptionReach = 41;

inline constexpr Rect kTimePanel{134, -188, 262, -124};
inline constexpr Rect kYesButton{142, -155, 196, -131};
inline constexpr Rect kNoButton{200, -155, 254, -131};

inline constexpr Rect kTickPlaque{44, -158, 127, -121};

}  // namespace question_layout

// Where the answers take clicks: the chips with their captions.
Rect AllowAnswerArea();
Rect DenyAnswerArea();

void DrawTableQuestions(RgbImage& page, Point origin, const TableQuestions& questions);
