#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "vision/embedded_picture.h"

// A set captured from the game at a display scale other than 100 %: its pictures and its glyph
// table (as text), both cut at that scale. Where one exists, the reader uses it at that scale
// instead of the pictures and glyphs it enlarges from the 100 % set.
struct EmbeddedScaledSet {
  int dpi;
  std::span<const EmbeddedPicture> pictures;
  std::string_view glyphTableText;  // empty when the set holds pictures only
};

// The sets built into this program from resources/scaled/<dpi>/.
std::span<const EmbeddedScaledSet> ProgramScaledSets();

// Glyph tables by DPI.
using ScaledGlyphTables = std::map<int, std::vector<int>>;
// The glyph tables of the sets; a table that does not parse is left out.
ScaledGlyphTables GlyphTablesOf(std::span<const EmbeddedScaledSet> sets);
// The program's own, parsed once.
const ScaledGlyphTables& ProgramScaledGlyphTables();
