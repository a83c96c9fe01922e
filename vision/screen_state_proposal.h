#pragma once

#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "base/rgb_image.h"
#include "vision/screen_pictures.h"
#include "vision/template_store.h"

// What a screen shows, told by the pictures a look already has: the state whose every picture
// shows at its place, or else the one most of whose pictures do (more than half, and two at
// least), the others being pictures the site has changed since, to be cut again. None when no
// state's pictures show.
struct StateProposal {
  const ScreenState* state = nullptr;
  std::vector<int> changed;  // the state's pictures that no longer show as known
};
StateProposal ProposeScreenState(const RgbImage& frame, Point pageCorner, GameScale scale,
                                 const TemplateStore& known);
