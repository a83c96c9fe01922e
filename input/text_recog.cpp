#include "input/text_recog.h"

#include <algorithm>
#include <climits>

#include "input/glyph_splitter.h"
#include "screen/pixel_probes.h"

void TextRecog::SetContext(WindowHandle window, int originX, int originY, int setId) {
  window_ = window;
  originX_ = originX;
  originY_ = originY;
  setId_ = setId;
}

std::string TextRecog::ReadText(const Rect& rect, Colour textColour, Colour backgroundColour,
                                int tolerance) const {
  // Columns and rows outside the capture hold no text; one empty column is kept on each side
  // so that a glyph at the capture's edge reads as it would on a larger screen.
  const Rect clipped{std::max(rect.left, -1), std::max(rect.top, 0),
                     std::min(rect.right, capture_.image.width),
                     std::min(rect.bottom, capture_.image.height - 1)};
  if (clipped.left > clipped.right || clipped.top > clipped.bottom)
    return "";
  const auto set = FindGlyphSet(glyphTable_, setId_);
  std::string text;
  for (const GlyphImage& glyph :
       SplitGlyphs(CutRect(capture_.image, clipped), textColour, backgroundColour, tolerance)) {
    char best = '.';
    int bestScore = -1;
    for (const GlyphTemplate& candidate : set ? set->templates : std::vector<GlyphTemplate>{}) {
      const int score = MatchScore(glyph, candidate.image);
      if (score >= set->threshold && score > bestScore) {
        bestScore = score;
        best = candidate.character;
      }
    }
    text += best;
  }
  return text;
}

int TextRecog::ParseNumber(const std::string& text) {
  long long value = 0;
  for (char c : text)
    if (c >= '0' && c <= '9')
      value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  return static_cast<int>(!text.empty() && text[0] == '-' ? -value : value);
}
