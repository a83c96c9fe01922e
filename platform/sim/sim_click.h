#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/window_handle.h"

// A mouse button as a window sees it: the primary one is the one the user treats as primary,
// whichever physical button that is.
enum class SimButton { kPrimary, kSecondary, kMiddle };

// The buttons on the device. Synthesised input flags and the async key state name these.
enum class PhysicalButton { kLeft, kRight, kMiddle };

// Maps between the two kinds of button under the user's swap setting; middle is never swapped.
inline PhysicalButton PhysicalOf(SimButton button, bool swapped) {
  switch (button) {
    case SimButton::kPrimary:
      return swapped ? PhysicalButton::kRight : PhysicalButton::kLeft;
    case SimButton::kSecondary:
      return swapped ? PhysicalButton::kLeft : PhysicalButton::kRight;
    case SimButton::kMiddle:
      break;
  }
  return PhysicalButton::kMiddle;
}

inline SimButton LogicalOf(PhysicalButton button, bool swapped) {
  switch (button) {
    case PhysicalButton::kLeft:
      return swapped ? SimButton::kSecondary : SimButton::kPrimary;
    case PhysicalButton::kRight:
      return swapped ? SimButton::kPrimary : SimButton::kSecondary;
    case PhysicalButton::kMiddle:
      break;
  }
  return SimButton::kMiddle;
}

// One click as a top-level window receives it.
struct SimClick {
  Point point;  // window coordinates: from the window's outer top-left corner
  SimButton button = SimButton::kPrimary;
  bool doubleClick = false;
  friend bool operator==(const SimClick&, const SimClick&) = default;
};

// A click the desktop delivered, with who made it.
struct SimClickRecord {
  std::uint32_t tick = 0;
  WindowHandle window = kNoWindow;
  SimClick click;
  bool byUser = false;
};
