#include "vision/glyph_image.h"

#include <algorithm>
#include <bit>

std::vector<int> EncodeRuns(const GlyphImage& glyph) {
  std::vector<int> runs;
  for (const auto& row : glyph.rows) {
    std::uint8_t current = 0;  // every row starts with a background run
    int length = 0;
    for (std::uint8_t pixel : row) {
      if (pixel != current) {
        runs.push_back(length);
        current = pixel;
        length = 0;
      }
      ++length;
    }
    runs.push_back(length);
    runs.push_back(0);
  }
  return runs;
}

PackedGlyph::PackedGlyph(const GlyphImage& glyph) : rows_(static_cast<int>(glyph.rows.size())) {
  std::size_t width = 0;
  for (const auto& row : glyph.rows)
    width = std::max(width, row.size());
  wordsPerRow_ = static_cast<int>((width + 63) / 64);
  bits_.assign(static_cast<std::size_t>(rows_) * wordsPerRow_, 0);
  for (int r = 0; r < rows_; ++r)
    for (std::size_t c = 0; c < glyph.rows[r].size(); ++c)
      if (glyph.rows[r][c]) {
        bits_[r * wordsPerRow_ + c / 64] |= std::uint64_t{1} << (c % 64);
        ++ink_;
      }
}

int PackedGlyph::Overlap(const PackedGlyph& other) const {
  const int rows = std::min(rows_, other.rows_), words = std::min(wordsPerRow_, other.wordsPerRow_);
  int overlap = 0;
  for (int r = 0; r < rows; ++r)
    for (int w = 0; w < words; ++w)
      overlap +=
          std::popcount(bits_[r * wordsPerRow_ + w] & other.bits_[r * other.wordsPerRow_ + w]);
  return overlap;
}

int MatchScore(const PackedGlyph& glyph, const PackedGlyph& glyphTemplate) {
  const int larger = std::max(glyph.Ink(), glyphTemplate.Ink());
  if (larger == 0)
    return 0;
  return static_cast<int>(static_cast<float>(glyph.Overlap(glyphTemplate)) /
                          static_cast<float>(larger) * 100.0f);
}
