#pragma once

#include <cstdint>
#include <vector>

// A glyph as ink and background, rows from the top; rows may differ in width (a table row
// is whatever its runs add up to).
struct GlyphImage {
  std::vector<std::vector<std::uint8_t>> rows;  // 1 = text pixel
};

// The table's row format: runs of background and text in turn, background first, 0 after each
// row.
std::vector<int> EncodeRuns(const GlyphImage& glyph);

// A glyph as bit rows, for comparing many templates quickly.
class PackedGlyph {
 public:
  explicit PackedGlyph(const GlyphImage& glyph);

  int Ink() const { return ink_; }
  // Text pixels at the same place in both, laid top-left on top-left.
  int Overlap(const PackedGlyph& other) const;

 private:
  int rows_ = 0;
  int wordsPerRow_ = 0;
  int ink_ = 0;
  std::vector<std::uint64_t> bits_;
};

// How well a glyph and a template agree: the text pixels they share over the larger of their
// two ink counts, in percent, truncated; 0 when neither has ink.
int MatchScore(const PackedGlyph& glyph, const PackedGlyph& glyphTemplate);
inline int MatchScore(const GlyphImage& glyph, const GlyphImage& glyphTemplate) {
  return MatchScore(PackedGlyph(glyph), PackedGlyph(glyphTemplate));
}
