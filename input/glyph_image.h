#pragma once

#include <cstdint>
#include <vector>

// A glyph as ink and background, rows from the top; rows may differ in width (a table row
// is whatever its runs add up to).
struct GlyphImage {
  std::vector<std::vector<std::uint8_t>> rows;  // 1 = text pixel

  int InkCount() const;
};

// The table's row format: runs of background and text in turn, background first, 0 after each
// row.
std::vector<int> EncodeRuns(const GlyphImage& glyph);

// How well a glyph and a template agree, laid top-left on top-left: the text pixels they share
// over the larger of their two ink counts, in percent, truncated; 0 when neither has ink.
int MatchScore(const GlyphImage& glyph, const GlyphImage& glyphTemplate);
