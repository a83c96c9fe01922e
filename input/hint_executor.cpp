#include "input/hint_executor.h"

#include "input/mouse_input.h"
#include "screen/game_screen.h"

namespace {

// A card or pile is double-clicked on a 6 × 6 square around its point; a button is clicked once
// anywhere in its target.
constexpr ClickTiming kDoubleClickTiming{true, 100, 25, 17};
constexpr ClickTiming kButtonClickTiming{true, 20, 0, 8};

}  // namespace

bool HintExecutor::MayGoOn(int action) const {
  const PlayFlags& flags = screen_.World().flags;
  return flags.autoPlay &&
         (action != kPlayAgainButton || flags.alwaysPlayAgain || flags.singleHint) &&
         screen_.IsGameInForeground();
}

void HintExecutor::ClickResultPoints() {
  const ScreenWorld& world = screen_.World();
  for (int which = 0; which < 2; ++which) {
    const Point p = engine_.ResultPoint(which);  // read just before it is used
    if (p == kNoMove || p == Point{0, 0})
      continue;
    if (!IsPointInWindow(world.platform, screen_.Window(), p.x - 3, p.y - 3) ||
        !IsPointInWindow(world.platform, screen_.Window(), p.x + 3, p.y + 3))
      continue;
    DoubleClickInRect(world.platform, world.random, screen_.Window(),
                      {p.x - 3, p.y - 3, p.x + 3, p.y + 3}, kPrimaryButton, kDoubleClickTiming);
  }
}

void HintExecutor::ClickTarget(int action) {
  // Only the buttons of the record are clicked; other numbers name nothing on the table.
  if (action < 0 || action > kPassButton)
    return;
  const ScreenWorld& world = screen_.World();
  const Rect& target = screen_.Targets()[action];
  if (IsPointInWindow(world.platform, screen_.Window(), target.left, target.top) &&
      IsPointInWindow(world.platform, screen_.Window(), target.right, target.bottom))
    ClickInRectOnce(world.platform, world.random, screen_.Window(), target, kPrimaryButton,
                    kButtonClickTiming);
}

bool HintExecutor::Execute(const HintList& hints) {
  Platform& platform = screen_.World().platform;
  if (!screen_.IsGameLocated() || IsMouseButtonDown(platform))
    return true;
  for (std::size_t i = 0; i < hints.size(); ++i) {
    if (!MayGoOn(hints[i]))
      return true;
    if (hints[i] == kSearchedMove)
      ClickResultPoints();
    else
      ClickTarget(hints[i]);
    if (i + 1 < hints.size())
      WaitPumping(platform, screen_.World().settings.PlaySpeedUnitMs());
  }
  return true;
}
