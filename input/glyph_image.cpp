#include "input/glyph_image.h"

#include <algorithm>

int GlyphImage::InkCount() const {
  int ink = 0;
  for (const auto& row : rows)
    ink += static_cast<int>(std::count(row.begin(), row.end(), 1));
  return ink;
}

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

int MatchScore(const GlyphImage& glyph, const GlyphImage& glyphTemplate) {
  int overlap = 0;
  const std::size_t rows = std::min(glyph.rows.size(), glyphTemplate.rows.size());
  for (std::size_t r = 0; r < rows; ++r) {
    const auto& a = glyph.rows[r];
    const auto& b = glyphTemplate.rows[r];
    for (std::size_t c = 0; c < std::min(a.size(), b.size()); ++c)
      overlap += a[c] & b[c];
  }
  const int larger = std::max(glyph.InkCount(), glyphTemplate.InkCount());
  if (larger == 0)
    return 0;
  return static_cast<int>(static_cast<float>(overlap) / static_cast<float>(larger) * 100.0f);
}
