#pragma once

#include <string>

#include "base/rgb_image.h"
#include "vision/look_learning.h"
#include "vision/screen_state_proposal.h"

// The distinct shapes of a learning, for whoever names them: as a picture (each shape enlarged in
// a box of its own, numbered, with its proposed name beside), and as text, one line a shape and
// one a screen, which a names file answers.
RgbImage ShapeSheetPicture(const LookLearning& learning);
// A screenshot on the sheet: its state as given or proposed (none when unknown), and the pictures
// the site changed since the look it was proposed by.
struct SheetScreen {
  std::string file;
  StateProposal proposal;
};
std::string ShapeSheetText(const LookLearning& learning, const std::vector<SheetScreen>& screens);
