#pragma once

#include <string>

#include "draw/paint.h"
#include "reftable/artwork/table_look.h"

// The corner symbols of the reference deck in each look: a rank font and the four suit shapes,
// anti-aliased and trimmed to the pixels they touch. Ranks are 17 to 18 rows tall, suits 14.

// One rank glyph: 'A', '1' to '9', '0', 'J', 'Q', 'K'. The ten is spelled with two of them.
const CoverageMask& RankGlyphMask(char glyph, TableLook look);
// 'C', 'D', 'H', 'S'.
const CoverageMask& SuitMask(char suit, TableLook look);
// The large suit in the middle of a card face.
const CoverageMask& BigSuitMask(char suit, TableLook look);

// The glyphs a card's rank letter is drawn with: "10" for 'T', otherwise the letter itself.
std::string RankSpelling(char rank);

// The rank as drawn: its glyphs side by side with one clear column between them.
CoverageMask RankMask(char rank, TableLook look);
