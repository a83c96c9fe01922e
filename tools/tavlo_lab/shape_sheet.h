#pragma once

#include <string>

#include "base/rgb_image.h"
#include "vision/look_learning.h"

// The distinct shapes of a learning, for whoever names them: as a picture (each shape enlarged in
// a box of its own, numbered, with its proposed name beside), and as text, one line a shape and
// one a screen, which a names file answers.
RgbImage ShapeSheetPicture(const LookLearning& learning);
// `states` holds each screen's state as proposed or given ("?" when unknown) and its question.
std::string ShapeSheetText(const LookLearning& learning,
                           const std::vector<std::pair<std::string, const ScreenState*>>& states);
