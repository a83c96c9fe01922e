#pragma once

#include "base/game_scale.h"
#include "base/rgb_image.h"
#include "vision/glyph_table.h"

// A glyph set as the game's text looks at a scale other than 100 %, made from the set at 100 %:
// each template is drawn in the text colour on the background, enlarged the way the browser
// enlarges the page (bilinear filtering, ScaleBilinear), and cut again with the reader's own
// colour rule. A glyph's page pixels fall on the screen's pixels at one of a few phases (four at
// 125 %, two at 150 %, one at 200 %), which change its outline; every phase gives a template, up
// to four per direction, equal ones kept once. At 100 % the set is returned as it is.
GlyphSet ScaleGlyphSet(const GlyphSet& natural, GameScale scale, Colour textColour,
                       Colour backgroundColour, int tolerance);
