#include "vision/screen_state_proposal.h"

#include "vision/pixel_probes.h"

namespace {

// A known picture is looked for a little around its place, as drift moves it, and under the
// locator's tolerances.
constexpr int kSearchMargin = 2;
constexpr int kTolerance = 35;
constexpr int kAllowancePercent = 10;
// A state is told by its pictures only when at least two of them show, and more than half: one
// picture alike (a plain button's label) tells nothing.
constexpr std::size_t kFewestShown = 2;

bool ShowsAtItsPlace(const RgbImage& frame, Point origin, GameScale scale,
                     const TemplateStore& known, int number) {
  const std::optional<PicturePlace> place = PlaceOfPicture(number);
  const RgbImage* picture = known.Find(number, scale);
  if (!place || !picture)
    return false;
  const Rect at = scale.Around(origin, place->rect);
  const Rect around{at.left - kSearchMargin, at.top - kSearchMargin, at.right + kSearchMargin,
                    at.bottom + kSearchMargin};
  Point found{0, 0};
  return FindTemplateTolerant(frame, *picture, around, kTolerance, kAllowancePercent, found);
}

}  // namespace

StateProposal ProposeScreenState(const RgbImage& frame, Point pageCorner, GameScale scale,
                                 const TemplateStore& known) {
  StateProposal whole, most;
  std::size_t mostShown = 0;
  for (const ScreenState& state : ScreenStates()) {
    const std::optional<Point> origin = ScreenOrigin(state.screen, pageCorner, scale);
    if (state.pictures.empty() || !origin)
      continue;
    std::vector<int> changed;
    for (int number : state.pictures)
      if (!ShowsAtItsPlace(frame, *origin, scale, known, number))
        changed.push_back(number);
    const std::size_t shown = state.pictures.size() - changed.size();
    if (changed.empty() && (!whole.state || state.pictures.size() > whole.state->pictures.size()))
      whole = {&state, {}};
    else if (shown >= kFewestShown && 2 * shown > state.pictures.size() && shown > mostShown) {
      most = {&state, changed};
      mostShown = shown;
    }
  }
  return whole.state ? whole : most;
}
