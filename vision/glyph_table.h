#pragma once

#include <optional>
#include <span>
#include <vector>

#include "vision/glyph_image.h"

// The glyph table is one array of integers: sections of set id, score threshold, a reserved 0
// and templates, each section closed by kGlyphSectionEnd. A template is its rows in the run
// format of EncodeRuns, then its character as a negative code.
inline constexpr int kGlyphSectionEnd = 2000;
inline constexpr int kRankSet = 2004;
inline constexpr int kSuitSet = 2005;
inline constexpr int kDigitSet = 2006;

struct GlyphTemplate {
  GlyphImage image;
  PackedGlyph packed;
  char character;
};

struct GlyphSet {
  int threshold = 0;
  std::vector<GlyphTemplate> templates;
  // When above 0, the best character wins only this many points ahead of every other one.
  int lead = 0;
};

// -9999 is '0', -1 to -9 are '1' to '9', -10 to -255 are the negated character code; any other
// code is '.', no character.
char GlyphCharacter(int code);
// The code GlyphCharacter reads as c.
int GlyphCode(char c);

// The set that starts at the first entry equal to setId; none when the id is absent.
std::optional<GlyphSet> FindGlyphSet(std::span<const int> table, int setId);

// The glyph table built into the program.
std::span<const int> ProgramGlyphTable();
