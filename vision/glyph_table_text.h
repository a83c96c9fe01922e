#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The glyph table as text, for a person to read and a set to be kept in a file:
//
//   # comments and blank lines are skipped
//   set rank 75          one line per set: rank, suit or digit, then its score threshold
//   glyph A              one line per template: its character, then its rows from the top,
//   .....@@.....         '@' for a text pixel and '.' for background; a glyph keeps an empty
//   ....@..@....         column on either side, as the reader cuts them
//
// The ranks are A, 1 to 9 (the ten is its 1 and a T), T, J, Q, K; the suits C, D, H, S; the
// digits 0 to 9. The text stands for exactly the program's table array, both ways.
std::string GlyphTableText(std::span<const int> table);

struct ParsedGlyphTable {
  std::vector<int> table;  // empty when the text is refused
  std::string error;       // "line N: what is wrong", empty when the text was read
};
ParsedGlyphTable ParseGlyphTableText(std::string_view text);
