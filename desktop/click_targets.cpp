#include "desktop/click_targets.h"

namespace {

struct Offset {
  int left, top, right, bottom;
};

// Offsets from the origin, by target number; a zero entry marks a target that is never set.
constexpr std::array<Offset, kRecordLength> kTargetOffsets = {{
    {1, -13, 76, 14},          // 0
    {-553, 290, -235, 511},    // 1 continue button
    {343, 321, 404, 350},      // 2 OK button
    {58, -46, 207, -17},       // 3 search area for the play-again button
    {-61, 211, 69, 251},       // 4 play-robot button
    {-609, -60, -183, 183},    // 5 continue-game or back-to-game button
    {90, 117, 310, 209},       // 6
    {-12, -283, 410, -8},      // 7 missing player: first robot button
    {-12, -283, 410, -8},      // 8 missing player: second robot button
    {-12, -283, 410, -8},      // 9 missing player: wait
    {200, -155, 254, -131},    // 10 time extension: no
    {142, -155, 196, -131},    // 11 time extension: yes
    {45, -157, 126, -122},     // 12 play-again indicator
    {-12, -283, 410, -8},      // 13 joining player: deny
    {-12, -283, 410, -8},      // 14 joining player: allow
    {342, 312, 405, 344},      // 15 OK button
    {-24, -21, 96, 24},        // 16
    {-53, -60, 227, 66},       // 17 play-again button
    {324, 222, 400, 259},      // 18 pass button
    {0, 0, 0, 0},              // 19
    {-214, -250, -188, -210},  // 20 the user won
    {604, 490, 680, 524},      // 21 knock button
    {330, 219, 397, 271},      // 22 stock
    {164, 382, 543, 396},      // 23 strip under the hand
    {155, 45, 222, 104},       // 24 new-deal picture
    {247, -357, 263, -341},    // 25
    {442, 188, 528, 299},      // 26 empty discard pile
    {373, -324, 456, -295},    // 27 knock limit read as 0
    {364, -295, 422, -279},    // 28
    {0, 0, 0, 0},              // 29
    {0, 0, 0, 0},              // 30
}};

constexpr Rect kUnsetTarget{0, 10, 0, 10};

}  // namespace

ClickTargets LayOutTargets(int originX, int originY, GameScale scale) {
  ClickTargets targets;
  for (int k = 0; k < kRecordLength; ++k) {
    const Offset& o = kTargetOffsets[k];
    const bool unset = o.left == 0 && o.top == 0 && o.right == 0 && o.bottom == 0;
    targets[k] =
        unset ? kUnsetTarget : scale.Around({originX, originY}, {o.left, o.top, o.right, o.bottom});
  }
  return targets;
}
