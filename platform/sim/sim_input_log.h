#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "platform/platform.h"
#include "platform/sim/sim_click.h"

// One synthesised input event as the program sent it.
struct SimInputEvent {
  enum class Kind { kMouse, kKey };

  std::uint32_t tick = 0;
  Kind kind = Kind::kMouse;
  MouseInput mouse;      // kMouse
  int virtualKey = 0;    // kKey
  bool release = false;  // kKey
  Point cursor;          // where the cursor was once the event had acted
};

// Something the user does with their own mouse. Buttons are named as the user thinks of them;
// with swapped buttons the primary one is the right physical button.
struct SimUserAction {
  enum class Kind { kPress, kMove, kRelease };

  Kind kind = Kind::kMove;
  Point point;  // screen pixels; a press moves there first
  SimButton button = SimButton::kPrimary;

  static SimUserAction Press(Point p, SimButton b = SimButton::kPrimary) {
    return {Kind::kPress, p, b};
  }
  static SimUserAction Move(Point p) { return {Kind::kMove, p, SimButton::kPrimary}; }
  static SimUserAction Release(SimButton b = SimButton::kPrimary) {
    return {Kind::kRelease, Point{}, b};
  }
};

struct SimUserEvent {
  std::uint32_t tick = 0;
  SimUserAction action;
};
