#include "platform/sim/sim_mouse.h"

SimMouse::SimMouse(SimWindowTree& windows, const SimScreenLayout& screens)
    : windows_(windows),
      screens_(screens),
      cursor_{screens.primaryWidth / 2, screens.primaryHeight / 2} {}

void SimMouse::MoveTo(Point screenPoint) {
  cursor_ = screens_.ClampToMonitors(screenPoint);
}

void SimMouse::Press(PhysicalButton button, std::uint32_t tick) {
  const WindowHandle window = windows_.TopLevelAt(cursor_);
  const bool doubleClick = lastPress_.valid && !lastPress_.doubleClick &&
                           lastPress_.button == button && lastPress_.point == cursor_ &&
                           lastPress_.window == window && tick - lastPress_.tick < kDoubleClickMs;
  buttons_[Index(button)] = {true, true, cursor_, window, doubleClick};
  lastPress_ = {true, button, cursor_, window, tick, doubleClick};
}

void SimMouse::Release(PhysicalButton button, std::uint32_t tick, bool byUser) {
  ButtonState& state = buttons_[Index(button)];
  const bool clicks = state.pressed && state.point == cursor_ && state.window != kNoWindow;
  state.down = false;
  state.pressed = false;
  Rect rect;
  if (!clicks || !windows_.ScreenRect(state.window, rect)) {
    return;  // no press to finish, the cursor moved off, or the window went away meanwhile
  }
  const SimClick click{{cursor_.x - rect.left, cursor_.y - rect.top},
                       LogicalOf(button, swapped_),
                       state.doubleClick};
  clicks_.push_back({tick, state.window, click, byUser});
  if (const SimClickHandler handler = windows_.ClickHandler(state.window)) {
    handler(click);
  }
}
