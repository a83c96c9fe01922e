#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "vision/glyph_image.h"

// Cuts the text of one colour out of a picture into glyphs, left to right. A glyph is the
// columns from the empty column before it to the empty column after it, and the rows from its
// topmost to its bottommost text pixel. Glyphs touching the left or the right edge are left
// out: without an empty column beside them they may be cut off.
std::vector<GlyphImage> SplitGlyphs(const RgbImage& picture, Colour textColour,
                                    Colour backgroundColour, int tolerance);

// The glyphs of a rectangle of the capture (inclusive, capture coordinates).
std::vector<GlyphImage> GlyphsInRect(const RgbImage& capture, const Rect& rect, Colour textColour,
                                     Colour backgroundColour, int tolerance);
