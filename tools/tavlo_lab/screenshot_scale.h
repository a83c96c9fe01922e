#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "base/rgb_image.h"

// The display scale a screenshot of the game was taken at, told by the program's own pictures:
// each of `numbers` is enlarged as the browser would at 100 %, 125 %, 150 %, 175 % and 200 %
// and laid at its cut around the origin; the scale at which one of them agrees best wins, if
// that one agrees closely. None when no picture agrees at any scale (another look, another
// zoom, a wrong origin).
std::optional<GameScale> DetectScreenshotScale(const RgbImage& frame, Point origin,
                                               const std::map<int, Rect>& cuts,
                                               const std::vector<int>& numbers);
