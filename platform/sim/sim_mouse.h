#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sim/sim_click.h"
#include "platform/sim/sim_screen_layout.h"
#include "platform/sim/sim_window_tree.h"

// The system's one cursor and the physical buttons, shared by synthesised input and the user's
// own hand. Presses and releases become clicks for the top-level window under the cursor.
class SimMouse {
 public:
  static constexpr std::uint32_t kDoubleClickMs = 500;

  SimMouse(SimWindowTree& windows, const SimScreenLayout& screens);

  Point Cursor() const { return cursor_; }
  // The cursor stays on the monitors.
  void MoveTo(Point screenPoint);

  bool Swapped() const { return swapped_; }
  void SetSwapped(bool swapped) { swapped_ = swapped; }

  bool IsDown(PhysicalButton button) const { return buttons_[Index(button)].down; }
  // A release at the spot of its press clicks the window that was pressed. A press at the spot
  // of the previous press of the same button, in the same window and less than the double-click
  // time after it, makes its click a double click, unless that previous press was one already.
  void Press(PhysicalButton button, std::uint32_t tick);
  void Release(PhysicalButton button, std::uint32_t tick, bool byUser);

  const std::vector<SimClickRecord>& Clicks() const { return clicks_; }
  void ClearClicks() { clicks_.clear(); }

 private:
  struct ButtonState {
    bool down = false;
    bool pressed = false;  // a press of this button waits for its release
    Point point;
    WindowHandle window = kNoWindow;
    bool doubleClick = false;
  };
  struct LastPress {
    bool valid = false;
    PhysicalButton button = PhysicalButton::kLeft;
    Point point;
    WindowHandle window = kNoWindow;
    std::uint32_t tick = 0;
    bool doubleClick = false;
  };

  static std::size_t Index(PhysicalButton button) { return static_cast<std::size_t>(button); }

  SimWindowTree& windows_;
  const SimScreenLayout& screens_;
  Point cursor_;
  bool swapped_ = false;
  std::array<ButtonState, 3> buttons_;
  LastPress lastPress_;
  std::vector<SimClickRecord> clicks_;
};
