#pragma once

#include "draw/shapes.h"

// The second look's corner symbols, in pixels as the classic designs are: a light, angular rank
// face with chamfered corners and serifed feet, and suits cut from straight-edged pieces.

// 'A', '1' to '9', '0', 'J', 'Q', 'K'.
Shape SecondRankDesign(char glyph);
// 'C', 'D', 'H', 'S'.
Shape SecondSuitDesign(char suit);
