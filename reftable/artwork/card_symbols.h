#pragma once

#include <string>

#include "draw/paint.h"

// The corner symbols of the reference deck: a bold rank font and the four suit shapes,
// anti-aliased and trimmed to the pixels they touch. Ranks are 17 to 18 rows tall, suits 14.

// One rank glyph: 'A', '1' to '9', '0', 'J', 'Q', 'K'. The ten is spelled with two of them.
const CoverageMask& RankGlyphMask(char glyph);
// 'C', 'D', 'H', 'S'.
const CoverageMask& SuitMask(char suit);
// The large suit in the middle of a card face.
const CoverageMask& BigSuitMask(char suit);

// The glyphs a card's rank letter is drawn with: "10" for 'T', otherwise the letter itself.
std::string RankSpelling(char rank);

// The rank as drawn: its glyphs side by side with one clear column between them.
CoverageMask RankMask(char rank);
